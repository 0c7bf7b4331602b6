/*
 * Supplies what a routine's coroutine needs from its promise: memory for its frame, a place for
 * its exception and a record of what it waits for. Awaiting always suspends, and only notes the
 * conditions for waking.
 */
#include "engine/routine/Routine.h"

#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

#include <memory_resource>

namespace Vantor::Engine {

namespace {

std::pmr::memory_resource& FrameMemory()
{
#ifdef __SANITIZE_ADDRESS__
    // Recycling would hide a use of a dead frame from the sanitizer.
    return *std::pmr::new_delete_resource();
#else
    // This pool takes no locks, so routines must be created and destroyed on one thread.
    static std::pmr::unsynchronized_pool_resource pool;
    return pool;
#endif
}

} // namespace

void* Routine::promise_type::operator new(std::size_t size)
{
    return FrameMemory().allocate(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size)
{
    FrameMemory().deallocate(frame, size);
}

void Routine::promise_type::unhandled_exception()
{
    // The exception is kept instead of leaving through whoever resumed the routine.
    failure = std::current_exception();
    isStopped = true;
}

std::suspend_always Routine::promise_type::await_transform(Seconds wait)
{
    const GameTime& time = World::Time();
    waitsForEndOfFrame = false;
    waitBegan = time.frame;
    // The tolerance lets a wait of 1 begun at 5 end at a time that rounding has put just under 6.
    wakeTime = time.now + wait.length - GameTime::Tolerance;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame)
{
    waitsForEndOfFrame = true;
    waitBegan = World::Use<RoutineScheduler>().EndOfFramePasses();
    return {};
}

bool Routine::promise_type::IsRunning() const
{
    // A change of the owner's epoch ends all routines started under the earlier one.
    return !isStopped && owner && owner->RoutineEpoch() == ownerEpoch;
}

} // namespace Vantor::Engine
