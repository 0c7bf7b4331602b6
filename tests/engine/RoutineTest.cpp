/*
 * Runs coroutines on a component and counts how often they resume, to check waiting, stopping and
 * failing.
 */
#include "support/WorldTest.h"

namespace Vantor::Engine {
namespace {

class RoutineTest : public WorldTest {
protected:
    template <class Wait>
    Routine CoCount(Wait wait)
    {
        // Counting comes before the wait, so the count is 1 as soon as the routine starts. The
        // wait is taken by value and thus lives in the coroutine for every round.
        for (;;) {
            ++count;
            co_await wait;
        }
    }

    Routine CoStopAllThenCount()
    {
        co_await NextFrame();
        owner.StopAllRoutines();
        ++count;
        co_await NextFrame();
        ++count;
    }

    static Routine CoFail()
    {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    Component& owner = Entity::Create("owner").Add<Component>();
    int count = 0;
};

TEST_F(RoutineTest, RunsAtOnceThenWaitsInScaledTime)
{
    owner.StartRoutine(CoCount(Seconds(1)));
    Step(59);
    // A step is a sixtieth of a second, so the wait of one second ends with step 60.
    EXPECT_EQ(count, 1);
    Step();
    EXPECT_EQ(count, 2);

    World::Time().scale = 0;
    Wait(3);
    EXPECT_EQ(count, 2);
}

TEST_F(RoutineTest, AnEndOfFrameLoopRunsOncePerFrameUntilItsOwnerIsDeactivated)
{
    const RoutineHandle loop = owner.StartRoutine(CoCount(EndOfFrame()));
    Step(3);
    EXPECT_EQ(count, 4);

    owner.SetActive(false);
    owner.SetActive(true);
    Step(3);
    EXPECT_EQ(count, 4);
    EXPECT_FALSE(loop.IsRunning());
}

TEST_F(RoutineTest, CanBeStoppedFromInsideAndFailsAlone)
{
    owner.StartRoutine(CoFail());
    owner.StartRoutine(CoStopAllThenCount());
    Step(5);
    // The routine runs on to its next wait after stopping itself, which gives the one count; the
    // second is never reached. The earlier failure ends up in the log and does not disturb it.
    EXPECT_EQ(count, 1);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Exception: broken"));
}

} // namespace
} // namespace Vantor::Engine
