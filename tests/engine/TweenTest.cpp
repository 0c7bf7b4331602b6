/*
 * Moves one entity with tweens and compares its x and a call counter with values worked out by
 * hand; easing is linear, so progress is proportional to time.
 */
#include "engine/tween/Tween.h"

#include "support/WorldTest.h"

namespace Vantor::Engine {
namespace {

class TweenTest : public WorldTest {
protected:
    Tween MoveX(float x, float duration) { return Tweens::MoveTo(entity, {x, 0, 0}, duration).SetEase(Ease::Linear); }
    float X() const { return entity.Position().x; }

    Entity& entity = Entity::Create("target");
    int calls = 0;
    Callback<> count = [this] { ++calls; };
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndYoyosBackToIt)
{
    MoveX(10, 1).SetDelay(1).SetLoops(2, LoopType::Yoyo).OnComplete(count);
    entity.SetPosition({2, 0, 0});
    Wait(1.5f);
    // The start is read after the delay, when x is 2, so halfway to 10 is 6. At 3 seconds the way
    // back has ended at 2.
    EXPECT_NEAR(X(), 6, 1e-3);
    Wait(1.5f);
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ALoopingSequenceMakesEachCallOncePerLoop)
{
    Sequence(entity).Append(MoveX(4, 1)).AppendInterval(1).Append(MoveX(0, 1)).AppendCallback(count).SetLoops(Forever);
    // A loop lasts 3 seconds. At 2.5 the way back from 4 is half done; at 6.5 the third loop is
    // halfway out, with two calls made.
    Wait(2.5f);
    EXPECT_NEAR(X(), 2, 1e-3);
    Wait(4);
    EXPECT_NEAR(X(), 2, 1e-3);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, OnlyCompletingRunsTheCallback)
{
    MoveX(1, 1).OnComplete(count);
    Tweens::KillAll(entity);
    const Tween completed = MoveX(7, 1).OnComplete(count);
    completed.Complete();
    completed.Complete();
    EXPECT_EQ(X(), 7);

    MoveX(1, 1).OnComplete(count);
    entity.Destroy();
    Wait(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, APathIsWalkedEvenlyHoweverItsWaypointsAreSpaced)
{
    Tweens::Path(entity, {{0, 0, 0}, {2, 0, 0}, {10, 0, 0}}, 1, [this](Vec3 point) {
        entity.SetPosition(point);
    }).SetEase(Ease::Linear);
    Wait(0.5f);
    // The path is 10 long, so half the time gives 5. Equal time for each stretch would give 2.
    EXPECT_NEAR(X(), 5, 0.05);
    Wait(0.5f);
    EXPECT_NEAR(X(), 10, 1e-4);
}

} // namespace
} // namespace Vantor::Engine
