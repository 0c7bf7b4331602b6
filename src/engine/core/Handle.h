#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace Vantor::Engine {

/// A token that tells whether some object still exists. Copying and testing one never allocates.
class Lifetime {
public:
    /// A lifetime that has already ended.
    constexpr Lifetime() = default;

    bool IsAlive() const { return slot != 0 && generations[slot] == generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;

    static Lifetime Begin();
    void End();

    static inline const std::uint32_t* generations = nullptr;

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// The base of everything that handles, callbacks, listeners and tweens can refer to weakly. Main thread only.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime GetLifetime() const { return lifetime; }

protected:
    Tracked() : lifetime(Lifetime::Begin()) {}
    ~Tracked() { Expire(); }

    /// Empties every handle to this object ahead of its destructor.
    void Expire() { lifetime.End(); }

private:
    Lifetime lifetime;
};

[[noreturn]] void ThrowEmptyHandle();

/// A weak pointer that reads as empty once its target is destroyed. Following an empty one throws.
/// T may be an interface, as long as the object behind it is Tracked.
template <class T>
class Handle {
public:
    constexpr Handle() = default;
    constexpr Handle(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* object)
        : target(object), lifetime(object ? object->GetLifetime() : Lifetime())
    {
    }

    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other)
        : target(other.Get()), lifetime(other.GetLifetime())
    {
    }

    /// Refers to something that is not Tracked itself and lives exactly as long as `lifetime`.
    Handle(T* object, Lifetime lifetime) : target(object), lifetime(lifetime) {}

    T* Get() const { return lifetime.IsAlive() ? target : nullptr; }
    Lifetime GetLifetime() const { return lifetime; }
    explicit operator bool() const { return lifetime.IsAlive(); }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (!lifetime.IsAlive())
            ThrowEmptyHandle();
        return *target;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    Lifetime lifetime;
};

} // namespace Vantor::Engine
