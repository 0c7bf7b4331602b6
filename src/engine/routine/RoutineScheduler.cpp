/*
 * Keeps started routines in one list and resumes those whose wait is over. Start runs a routine to
 * its first wait; the two later passes walk the list through ResumeWhere, each with its own test.
 * Stopped routines are skipped at once, but stay listed until the end-of-frame pass erases them.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/core/Errors.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace Vantor::Engine {

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine)
{
    const auto frame = routine.frame;
    frame.promise().owner = &owner;
    frame.promise().ownerEpoch = owner.RoutineEpoch();
    routines.push_back(std::move(routine));
    Resume(frame);
    return RoutineHandle(frame.promise());
}

void RoutineScheduler::ResumeTimedWaits()
{
    const GameTime& time = World::Time();
    ResumeWhere([&time](const Routine::promise_type& routine) {
        return !routine.waitsForEndOfFrame && time.frame > routine.waitBegan && time.now >= routine.wakeTime;
    });
}

void RoutineScheduler::ResumeEndOfFrameWaits()
{
    // Counted up before the walk, so a wait begun during pass 5 records 5 and is not due until
    // pass 6.
    ++endOfFramePasses;
    ResumeWhere([this](const Routine::promise_type& routine) {
        return routine.waitsForEndOfFrame && endOfFramePasses > routine.waitBegan;
    });
    // Frames are freed only here, where none of them can be on the call stack.
    std::erase_if(routines, [](const Routine& routine) { return !routine.frame.promise().IsRunning(); });
}

template <class Predicate>
void RoutineScheduler::ResumeWhere(Predicate isDue)
{
    // Routines started during the walk lie past this count and have already had their first run.
    // Walking by index survives the list growing meanwhile.
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto frame = routines[i].frame;
        if (isDue(frame.promise()) && frame.promise().IsRunning())
            Resume(frame);
    }
}

void RoutineScheduler::Resume(std::coroutine_handle<Routine::promise_type> frame)
{
    frame.resume();
    if (const std::exception_ptr failure = frame.promise().failure)
        Guarded([&failure] { std::rethrow_exception(failure); });
}

} // namespace Vantor::Engine
