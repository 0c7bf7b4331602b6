/*
 * Runs countdowns and interpolations under a `ProcessManager` with exact time steps. Time comes
 * from two sources: `Update` passes seconds in directly, while `PauseFor` moves the scripted clock
 * between a pause and a resume, which is how a process learns what it missed. The callbacks of the
 * shared countdown collect its values in `ticks` and count its endings in `ends`.
 */
#include "framework/process/CountDownProcess.h"
#include "framework/process/FadeProcesses.h"
#include "framework/process/LinearInterpolateProcess.h"
#include "framework/process/ProcessManager.h"
#include "framework/process/VectorProcesses.h"
#include "support/PlatformTest.h"

namespace Vantor::Core::Runtime {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class ProcessTest : public Platform::PlatformTest {
protected:
    ProcessTest()
    {
        countDown.TimeUpdateCallback.Add([this](int current) { ticks.push_back(current); });
        countDown.TerminateCallback.Add([this] { ++ends; });
    }

    void Launch(int seconds)
    {
        countDown.SetInfo(seconds, 0);
        manager.LaunchProcess(countDown);
    }

    void Update(int times, float dt = 1)
    {
        for (int i = 0; i < times; ++i)
            manager.UpdateProcesses(dt);
    }

    void PauseFor(std::chrono::seconds length)
    {
        manager.PauseProcesses(true);
        platform.clock.Advance(length);
        manager.PauseProcesses(false);
    }

    // Declared before `countDown` and so destroyed after it.
    ProcessManager manager;
    CountDownProcess countDown;
    std::vector<int> ticks;
    int ends = 0;
};

TEST_F(ProcessTest, SixtyStepsAreASecondAndTheFollowUpStartsAtTheEnd)
{
    CountDownProcess followUp(5, 0);
    countDown.Attach(followUp);
    Launch(3);
    // 179 of the 180 steps in three seconds leave the countdown running, and one more ends it. The
    // follow-up then starts with its full 5, having used none of that time.
    Update(179, GameTime::FixedStep);
    EXPECT_EQ(ends, 0);
    Update(1, GameTime::FixedStep);
    EXPECT_THAT(ticks, ElementsAre(3, 2, 1, 0));
    EXPECT_EQ(followUp.Current, 5);
    Update(2);
    EXPECT_EQ(ends, 1);
}

TEST_F(ProcessTest, DropsFractionsAndTicksOnceEvenFromZero)
{
    Launch(10);
    // Each tick takes two updates, 0.6 + 0.6 = 1.2, and the extra 0.2 is dropped. Ten updates
    // therefore count down five, not six.
    Update(10, 0.6f);
    EXPECT_EQ(countDown.Current, 5);

    ticks.clear();
    // Even from zero one second has to pass: the start reports 0, the next tick reports -1 and
    // ends it, and `Current` reads 0 afterwards.
    Launch(0);
    Update(3);
    EXPECT_THAT(ticks, ElementsAre(0, -1));
    EXPECT_EQ(countDown.Current, 0);
}

TEST_F(ProcessTest, AResumeSubtractsThePauseOnceAndEndsOnlyAtTheEnd)
{
    Launch(1000);
    PauseFor(600s);
    // A resume without a new pause must not subtract the 600 seconds again. The update of zero
    // length lets the manager run without adding time.
    manager.PauseProcesses(false);
    Update(1, 0);
    EXPECT_EQ(countDown.Current, 400);
    EXPECT_EQ(ends, 0);

    PauseFor(400s);
    Update(1, 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(ProcessTest, AResumeThatReachesTheEndInTheMiddleOfASecondStopsThere)
{
    Launch(10);
    Update(59, GameTime::FixedStep);
    // The pause is longer than what is left, so the count stops at 0. The following step would
    // have completed the first second, but it must not report another tick.
    PauseFor(20s);
    Update(1, GameTime::FixedStep);
    EXPECT_THAT(ticks, ElementsAre(10));
    EXPECT_EQ(countDown.Current, 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(ProcessTest, ThePausingKindNeverCatchesUpAndStandsStillOnlyOnIPhone)
{
    CountDownProcessPause played(100, 0);
    manager.LaunchProcess(played);
    PauseFor(50s);
    // The process's own pause has no effect until the device is an iPhone: one second still
    // counts, 100 to 99, and the next five don't.
    played.Pause(true);
    Update(1);
    platform.device.kind = Platform::PlatformKind::IPhone;
    Update(5);
    EXPECT_EQ(played.Current, 99);
}

TEST_F(ProcessTest, RelaunchingRestartsWithoutDoublingEvenWhenQueuedForRemoval)
{
    Launch(9);
    Launch(1);
    CountDownProcess later(1, 0);
    // Both countdowns end in the first update, so this relaunches `countDown` when it has just
    // finished. Three updates remain, 10 - 3 = 7; being registered twice would give 4.
    later.TerminateCallback.Add([this] { Launch(10); });
    manager.LaunchProcess(later);
    Update(4);
    EXPECT_EQ(countDown.Current, 7);
}

TEST_F(ProcessTest, ACancelledOrDestroyedProcessEndsInSilence)
{
    Launch(1);
    countDown.Cancel();
    auto doomed = std::make_unique<CountDownProcess>(5, 0);
    manager.LaunchProcess(*doomed);
    // The process is destroyed by its own callback, in the middle of the manager's update, which
    // must not use it afterwards.
    doomed->TimeUpdateCallback.Add([&](int) { doomed.reset(); });
    Update(3);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(doomed);
}

TEST_F(ProcessTest, InterpolationsPassThroughTheMiddleAndLandExactly)
{
    Entity& mover = Entity::Create("mover");
    Entity& slider = Entity::Create("slider");
    Widget& cover = Entity::Create("cover").Add<Widget>();
    TranformInterpolateProcess move(mover, Vec3(0), {0, 8, 0}, 2);
    TransformScaleProcess grow(mover);
    grow.SetInfo(
        Vec3(1), Vec3(5), 2, 1, [](float t) { return t * t; }, [this] { ++ends; });
    TransformMoveXProcess slide(slider, 0, 0, 3);
    slide.SetInfo(-7);
    FadeInProcess fade(4, cover);
    for (Process* process : std::initializer_list<Process*>{&move, &grow, &slide, &fade})
        manager.LaunchProcess(*process);
    const auto values = [&] {
        return std::array{mover.Position().y, mover.LocalScale().x, slider.Position().x, cover.GetColor().a};
    };

    // After two seconds `move` has gone 2 a second and `slide` 3 a second. `grow` is at half its
    // time, which the easing squares: 1 + 4 * 0.25 = 2. `fade` is halfway through its four
    // seconds.
    Update(2);
    EXPECT_THAT(values(), ElementsAre(4, 2, -6, 0.5f));
    // More time than any of them needs: at 3 a second `slide` would reach -18, but it must stop at
    // -7.
    Update(4);
    EXPECT_THAT(values(), ElementsAre(8, 5, -7, 0));
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace Vantor::Core::Runtime
