/*
 * Checks how a CameraBrain moves the real camera between virtual ones, and how projection, noise
 * and timelines behave. The fixture has one eye with a camera and a brain, plus a map view; an
 * enabled camera made later takes over. Results show up on the eye after a Step or Wait, which is
 * why several tests step once before they change anything.
 */
#include "engine/render/Camera.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/TimelinePlayer.h"
#include "engine/core/Screen.h"
#include "support/WorldTest.h"

namespace Vantor::Engine {
namespace {

class CameraTest : public WorldTest {
protected:
    static VirtualCamera& MakeCamera(Vec3 position, float fov)
    {
        // The view looks from its position back at the origin.
        return Entity::Create("View").Add<VirtualCamera>(CameraView{position, Facing(-position), fov});
    }

    Entity& eye = Entity::Create("Eye");
    Camera& camera = eye.Add<Camera>();
    CameraBrain& brain = eye.Add<CameraBrain>(camera);
    VirtualCamera& map = MakeCamera({0, 10, -10}, 30);
};

TEST_F(CameraTest, KeepsItsWidthOnAnyScreenAndRaysUndoProjection)
{
    Step();
    const Vec3 point{2, 0, 3};
    const float onPhone = camera.WorldToViewport(point).x;
    // Looking along +z with y up, +x lies to the left, so x = 2 falls in the left half.
    EXPECT_LT(onPhone, 0.5f);

    World::Use<Screen>() = {.width = 768, .height = 1024};
    const Vec3 onTablet = camera.WorldToViewport(point);
    EXPECT_FLOAT_EQ(onTablet.x, onPhone);
    // The viewport position is scaled to pixels and sent back as a ray. The point lies at height
    // 0, so the ray must meet that plane at the same point.
    EXPECT_LT(glm::distance(*camera.RayThroughPixel(Vec2(onTablet) * Vec2(768, 1024)).AtHeight(0), point), 1e-3f);
}

TEST_F(CameraTest, BlendsThroughAHalfTurnWithALevelHorizonAndCutsBack)
{
    Step();
    brain.defaultBlend = CameraBlend::EaseInOut(0.5f);
    VirtualCamera& castle = MakeCamera({0, 5, 10}, 50);
    Wait(0.25f);
    // Halfway through the half-second blend the field of view is midway between 30 and 50. The
    // eye's own x axis must stay level, although the two views face opposite ways.
    EXPECT_NEAR(camera.fov, 40, 0.1f);
    EXPECT_NEAR((eye.Rotation() * Vec3(1, 0, 0)).y, 0, 1e-3f);
    Wait(0.3f);
    EXPECT_EQ(eye.Position(), Vec3(0, 5, 10));

    brain.defaultBlend = CameraBlend::Cut();
    castle.SetEnabled(false);
    Step();
    EXPECT_EQ(camera.fov, 30);
}

TEST_F(CameraTest, NoiseShakesTheViewOnlyWhileItHasAmplitude)
{
    Step();
    const Quat still = eye.Rotation();
    map.noise = {2, 3};
    Step();
    EXPECT_NE(eye.Rotation(), still);
    map.noise.amplitudeGain = 0;
    Step();
    // The rotation returns exactly, so noise must be added on top of the view and not build up in
    // it.
    EXPECT_EQ(eye.Rotation(), still);
}

TEST_F(CameraTest, ATimelineSwitchesAndMovesItsCamerasHoldsItsEndAndPutsThemBack)
{
    VirtualCamera& castle = MakeCamera({0, 5, 10}, 50);
    auto& player = eye.Add<TimelinePlayer>();
    player.SetTimeline(Timeline::Load("enemyCastleCamTimeline"));
    player.Bind("MapCamera", map);
    player.Bind("EndBattleCamera", castle);
    player.Play();
    EXPECT_EQ(brain.ActiveCamera(), &map);

    Wait(10);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(brain.ActiveCamera(), &castle);
    // The timeline has moved the castle camera and holds that end after playing. Stop puts the
    // camera back where it stood.
    EXPECT_NE(eye.Position(), Vec3(0, 5, 10));

    player.Stop();
    EXPECT_EQ(brain.ActiveCamera(), nullptr);
    EXPECT_EQ(castle.GetEntity().Position(), Vec3(0, 5, 10));
}

} // namespace
} // namespace Vantor::Engine
