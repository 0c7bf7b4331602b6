#pragma once

#include "engine/core/Handle.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace Vantor::Engine {

class Component;

/// Waits that long in scaled game time, and at least until the next frame.
struct Seconds {
    explicit constexpr Seconds(float length) : length(length) {}
    float length;
};

/// Waits until the next frame's updates have run.
struct NextFrame {};

/// Waits for the end of this frame; begun at the end of a frame, for the end of the next.
struct EndOfFrame {};

/// A coroutine that plays out over game time once a component starts it (Component::StartRoutine).
/// Take parameters by value, and never write one as a capturing lambda: both would dangle after the first wait.
///
///     Routine Castle::CoShowRuins()
///     {
///         co_await Seconds(1.5f);
///         ruins.SetActive(true);
///     }
class [[nodiscard]] Routine {
public:
    /// What a running routine belongs to and waits for.
    class promise_type : public Tracked {
    public:
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() { isStopped = true; }
        void unhandled_exception();

        std::suspend_always await_transform(Seconds wait);
        std::suspend_always await_transform(NextFrame) { return await_transform(Seconds(0)); }
        std::suspend_always await_transform(EndOfFrame);

        // Frames are recycled, so starting a routine in the thick of a battle does not reach the heap.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size);

    private:
        friend class RoutineHandle;
        friend class RoutineScheduler;

        bool IsRunning() const;

        Handle<Component> owner;
        std::uint32_t ownerEpoch = 0;
        bool isStopped = false;
        bool waitsForEndOfFrame = false;
        /// The frame of a timed wait, or the number of end-of-frame passes begun before an end-of-frame wait.
        std::uint64_t waitBegan = 0;
        double wakeTime = 0;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}

    Routine& operator=(Routine&& other) noexcept
    {
        std::swap(frame, other.frame);
        return *this;
    }

    ~Routine()
    {
        if (frame)
            frame.destroy();
    }

private:
    friend class RoutineScheduler;

    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

/// Refers to a started routine, to stop it alone. Safe to keep after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Routine::promise_type& routine) : routine(&routine) {}

    bool IsRunning() const { return routine && routine->IsRunning(); }

    /// A routine that stops itself runs on to its next wait and never resumes.
    void Stop()
    {
        if (routine)
            routine->isStopped = true;
    }

private:
    Handle<Routine::promise_type> routine;
};

} // namespace Vantor::Engine
