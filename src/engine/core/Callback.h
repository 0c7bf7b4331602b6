#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace Vantor::Engine {

/// A stored call that is safe to make: it does nothing when it is empty or its owner is gone, it may be dropped
/// in the middle of itself, and an exception that leaves it is logged.
///
///     Callback<int> onTick{this, &Shop::OnTick};
///     Callback<> onClose{this, [this] { Hide(); }};
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// Without an owner: for calls that capture nothing that can die before them.
    template <class Function>
    requires(!std::same_as<std::decay_t<Function>, Callback> && std::invocable<Function&, Args...>)
        Callback(Function call)
        : function(std::make_shared<Stored>(std::move(call)))
    {
    }

    template <class Owner, class Function>
    Callback(Owner* object, Function call) : owner(object->GetLifetime())
    {
        if constexpr (std::is_member_function_pointer_v<Function>)
            function = std::make_shared<Stored>([object, call](Args... args) { (object->*call)(args...); });
        else
            function = std::make_shared<Stored>(std::move(call));
    }

    explicit operator bool() const { return function && (!owner || owner->IsAlive()); }
    bool IsOwnedBy(const Tracked& object) const { return owner == object.GetLifetime(); }

    void operator()(Args... args) const
    {
        if (!*this)
            return;
        const std::shared_ptr<Stored> keptAlive = function;
        Guarded([&] { (*keptAlive)(args...); });
    }

private:
    using Stored = std::function<void(Args...)>;

    std::shared_ptr<Stored> function;
    std::optional<Lifetime> owner;
};

} // namespace Vantor::Engine
