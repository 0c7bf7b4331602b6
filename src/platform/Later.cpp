/*
 * Makes calls a counted number of steps later. AfterRealSeconds turns seconds into steps and adds
 * the call to the world's CallQueue, whose Step makes the due ones in the order they were added.
 */
#include "platform/Later.h"

#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Vantor::Platform {

using namespace Engine;

namespace {

/// The calls that wait for a later step.
class CallQueue final : public System {
public:
    CallQueue() : System(Phase::Input) {}

    void Add(std::uint64_t steps, Callback<> call) { calls.push_back({World::Time().frame + steps, std::move(call)}); }

    void Step(float /*dt*/) override
    {
        const auto isDue = [](const Waiting& waiting) { return waiting.frame <= World::Time().frame; };
        // A call may add others, so each search starts afresh.
        for (auto due = std::ranges::find_if(calls, isDue); due != calls.end();
             due = std::ranges::find_if(calls, isDue)) {
            // Moved out and erased before it runs, because a call that adds another may reallocate
            // the vector and leave `due` dangling.
            const Callback<> call = std::move(due->call);
            calls.erase(due);
            call();
        }
    }

private:
    struct Waiting {
        std::uint64_t frame;
        Callback<> call;
    };

    std::vector<Waiting> calls;
};

} // namespace

void Later(Callback<> call)
{
    AfterRealSeconds(0, std::move(call));
}

void AfterRealSeconds(float seconds, Callback<> call)
{
    // At least one step, so a call added during Step is not yet due and the loop there can end.
    const long steps = std::max(1L, std::lround(seconds / GameTime::FixedStep));
    World::Use<CallQueue>().Add(static_cast<std::uint64_t>(steps), std::move(call));
}

} // namespace Vantor::Platform
