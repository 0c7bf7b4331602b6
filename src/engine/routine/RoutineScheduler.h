#pragma once

#include "engine/routine/Routine.h"

#include <vector>

namespace Vantor::Engine {

/// Owns the running routines and resumes those that are due, in the order they were started.
class RoutineScheduler {
public:
    RoutineScheduler() { routines.reserve(1024); }

    RoutineHandle Start(Component& owner, Routine routine);

    void ResumeTimedWaits();
    void ResumeEndOfFrameWaits();

    std::uint64_t EndOfFramePasses() const { return endOfFramePasses; }

private:
    template <class Predicate>
    void ResumeWhere(Predicate isDue);

    static void Resume(std::coroutine_handle<Routine::promise_type> frame);

    std::vector<Routine> routines;
    std::uint64_t endOfFramePasses = 0;
};

} // namespace Vantor::Engine
