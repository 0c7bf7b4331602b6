/*
 * Renders small scenes into an offscreen window and judges them by the captured pixels, the frame
 * statistics or the particle count. The render fixture owns the window, a test tile and a camera
 * looking down at the origin; its helpers place entities, draw a frame and look up the colour at a
 * world position. Models, billboards, lines, trails and particle effects are drawn this way. The
 * particle tests at the end need no picture and run on the plain world fixture.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Json.h"
#include "engine/core/Random.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameStats.h"
#include "engine/render/Line.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderer.h"
#include "engine/render/Trail.h"
#include "engine/render/Window.h"
#include "support/WorldTest.h"

namespace Vantor::Engine {
namespace {

constexpr Color Sky = Color::Rgb(0x0000FF);
constexpr Color Red = Color::Rgb(0xFF0000);
constexpr Color Green = Color::Rgb(0x00FF00);

// The three channels are compared as a distance and alpha is ignored. The tolerance of 0.2 still
// tells apart the colours used here: red and an even mix of red and blue are about 0.7 apart.
MATCHER_P(LooksLike, expected, "")
{
    *result_listener << "is " << arg.r << ", " << arg.g << ", " << arg.b;
    return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(expected.r, expected.g, expected.b)) < 0.2f;
}

/// A white square of ground, two units across, in the team's paint.
Model Tile()
{
    Model tile{.nodes = {{.name = "root"}, {.name = "top", .parent = 0}},
               .restMatrices = {Mat4(1), Mat4(1)},
               .indices = {0, 1, 2, 0, 2, 3},
               .bounds = {{-1, 0, -1}, {1, 0, 1}}};
    // The corners run so that both triangles, 0 1 2 and 0 2 3, face upwards like the normal given
    // to each vertex.
    for (const Vec3 corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)})
        tile.vertices.push_back({corner, Axis::Up, Vec3(1), 1, PaintSlot::Team});
    return tile;
}

/// A base of its own, so that it outlives the world.
struct WithWindow {
    Window window{{.size = {90, 160}, .mode = WindowMode::Offscreen}};
    const Model tile = Tile();
};

// Bases are built from left to right and destroyed in reverse, so WithWindow has to come first for
// the window to outlast the world.
class RenderTest : protected WithWindow, public WorldTest {
protected:
    RenderTest()
    {
        camera.GetEntity().SetPosition({0, 10, -8});
        camera.GetEntity().LookAt(Vec3(0));
        camera.clearColor = Sky;
    }

    static Entity& At(Vec3 position)
    {
        Entity& entity = Entity::Create("Thing");
        entity.SetPosition(position);
        return entity;
    }

    Bitmap Draw()
    {
        // Capture comes last because it reads back what was drawn since BeginFrame.
        window.BeginFrame();
        World::Use<Renderer>().Draw();
        return window.Capture();
    }

    // Draws a fresh frame on each call, so a changed setting shows without a step. Viewport y
    // counts from the bottom but bitmap rows from the top, hence the flip: viewport (0.5, 0.25) in
    // a 90 by 160 window is pixel (45, 120).
    Color ColorAt(Vec3 point)
    {
        const Bitmap frame = Draw();
        const Vec3 place = camera.WorldToViewport(point);
        const PixelSize pixel = Vec2(place.x, 1 - place.y) * Vec2(frame.size);
        return frame.At(pixel.x, pixel.y).ToColor();
    }

    Camera& camera = Entity::Create("Camera").Add<Camera>();
};

TEST_F(RenderTest, EachInstanceHasItsOwnPlaceAndLook)
{
    const Vec3 here{2, 0, 3};
    const Vec3 there{-2, 0, -3};
    At(there).Add<ModelRenderer>(tile).SetPaint(PaintSlot::Team, Green);
    auto& model = At(here).Add<ModelRenderer>(tile);
    model.SetPaint(PaintSlot::Team, Red);
    EXPECT_THAT(ColorAt(here), LooksLike(Red));
    // The tiles cover x 1 to 3 and -3 to -1, so the origin between them shows the clear colour.
    EXPECT_THAT(ColorAt(Vec3(0)), LooksLike(Sky));

    model.SetOpacity(0.5f);
    EXPECT_THAT(ColorAt(here), LooksLike(Lerp(Red, Sky, 0.5f)));
    model.SetOpacity(1);
    model.SetWhiteness(1);
    EXPECT_THAT(ColorAt(here), LooksLike(Colors::White));
    // Whiteness is still 1 at this point, so a black result shows that the silhouette takes
    // precedence over it.
    model.SetSilhouette(Colors::Black);
    EXPECT_THAT(ColorAt(here), LooksLike(Colors::Black));
    model.SetNodeVisible("root", false);
    EXPECT_THAT(ColorAt(here), LooksLike(Sky));
    // Both instances share one tile model. The other one must still be green after all the changes
    // to this one.
    EXPECT_THAT(ColorAt(there), LooksLike(Green));
}

TEST_F(RenderTest, ACrowdTakesNoMoreDrawCallsThanOneAndWhatIsOutOfViewTakesNone)
{
    const auto addSoldier = [](Vec3 position) -> Entity& {
        Entity& soldier = At(position);
        soldier.Add<ModelRenderer>("soldiers/archer_1").SetShadow({0.3f, Red});
        soldier.Add<Billboard>(Vec2(0.5f, 0.1f));
        return soldier;
    };
    const FrameStats& stats = World::Use<FrameStats>();
    addSoldier(Vec3(0));
    Draw();
    // This has to be a copy, because stats refers to the live counters, which the next Draw
    // changes.
    const FrameStats one = stats;

    for (int i = 1; i < 100; ++i)
        addSoldier({0, 0, static_cast<float>(i) * 0.01f});
    // Neither the inactive soldier nor the castle far to the side may count. The first soldier and
    // the 99 added above make exactly 100 times the triangles of one, shadow and billboard
    // included.
    addSoldier(Vec3(0)).SetActive(false);
    At({200, 0, 0}).Add<ModelRenderer>("castles/ally");
    Draw();
    EXPECT_EQ(stats.drawCalls, one.drawCalls);
    EXPECT_EQ(stats.triangles, one.triangles * 100);
}

TEST_F(RenderTest, AnAnimatorAddedLaterPosesTheModel)
{
    Entity& soldier = At(Vec3(0));
    soldier.Add<ModelRenderer>("soldiers/giant_1");
    // The model is drawn once before it has an animator, which gives the picture to compare with
    // and makes sure that the animator arrives late.
    const Bitmap standing = Draw();
    soldier.Add<Animator>("soldiers/giant_1", "soldier").SetTrigger("IsDead");
    Wait(1);
    EXPECT_FALSE(Draw().pixels == standing.pixels);
}

TEST_F(RenderTest, ABarFillsFromTheLeftAndShowsThroughModels)
{
    // The enlarged tile hangs above the bar, between it and the camera, and would cover it if the
    // bar were hidden by models.
    At({0, 1, -0.8f}).Add<ModelRenderer>(tile).GetEntity().SetLocalScale(4);
    auto& bar = At(Vec3(0)).Add<Billboard>(Vec2(6, 1));
    bar.SetColor(Green);
    bar.SetFrameColor(Red);
    bar.SetFill(0.5f);
    // Seen from the camera at negative z, positive x is on the left. The bar is 6 wide and half
    // full, so the fill covers x 3 to 0 and the frame colour the rest.
    EXPECT_THAT(ColorAt({1.5f, 0, 0.2f}), LooksLike(Green));
    EXPECT_THAT(ColorAt({-1.5f, 0, 0.2f}), LooksLike(Red));
}

TEST_F(RenderTest, LinesAndTrailsLieAlongTheirPathsAndATrailForgetsAJump)
{
    auto& line = At(Vec3(0)).Add<Line>("Beam");
    line.SetEnds({-3, 0, 2}, {3, 0, 2});
    line.SetRepeats(2.5f);
    line.Scroll(-0.3f);
    // Sky has no red in it, so the red channel alone tells whether the beam is there. Both ends
    // and the middle must show it even with a broken number of repeats and a scroll backwards.
    for (const float x : {-2.8f, 0.0f, 2.8f})
        EXPECT_GT(ColorAt({x, 0, 2}).r, 0.5f);
    EXPECT_THAT(ColorAt({3.4f, 0, 2}), LooksLike(Sky));

    Entity& shot = At({-2, 0, 0});
    shot.Add<Trail>("Fire");
    Step();
    shot.SetPosition({2, 0, 0});
    Step();
    EXPECT_GT(ColorAt(Vec3(0)).r, 0.3f);
    // Switching the entity off and on must drop the path walked so far; otherwise the trail would
    // still cross the origin.
    shot.SetActive(false);
    shot.SetActive(true);
    Step();
    EXPECT_THAT(ColorAt(Vec3(0)), LooksLike(Sky));
}

TEST_F(RenderTest, EveryEffectShowsAndLeavesTheRulesGeneratorAlone)
{
    const Bitmap empty = Draw();
    // This is a copy of the generator. If an effect drew even one number from the original, the
    // two would give different values at the end.
    Random rules = Random::Rules();
    for (const auto& [name, effect] : World::Use<Effects>().AllParticles()) {
        auto& emitter = At(Vec3(0)).Add<ParticleEmitter>(name);
        Wait(0.1f);
        EXPECT_FALSE(Draw().pixels == empty.pixels) << name;
        // Clearing the particles brings the picture back to empty, so the next effect is judged on
        // its own.
        emitter.Stop(StopMode::ClearParticles);
        EXPECT_TRUE(Draw().pixels == empty.pixels) << name;
    }
    EXPECT_EQ(Random::Rules().Value(), rules.Value());
}

using ParticleTest = WorldTest;

TEST_F(ParticleTest, AnEmitterRunsForItsDurationAndItsParticlesOutliveItsStop)
{
    const Particles& particles = World::Use<Particles>();
    auto& emitter = Entity::Create("Blast").Add<ParticleEmitter>("CastleExplosion", PlayMode::OnRequest);
    Step();
    EXPECT_EQ(particles.Count(), 0u);

    emitter.SetDuration(0.5f);
    emitter.Play();
    // The duration is 0.5 seconds: after 0.4 the emitter is still running, after 0.6 it has
    // stopped by itself.
    Wait(0.4f);
    EXPECT_TRUE(emitter.IsEmitting());
    Wait(0.2f);
    EXPECT_FALSE(emitter.IsEmitting());
    emitter.SetActive(false);
    Step();
    EXPECT_GT(particles.Count(), 0u);
    Wait(3);
    EXPECT_EQ(particles.Count(), 0u);
}

TEST_F(ParticleTest, ThePoolIsBoundedAndADestroyedEmitterTakesItsParticlesAlong)
{
    Entity& blasts = Entity::Create("Blasts");
    // Together the bursts ask for more particles than the pool holds, so the count must stop
    // exactly at Capacity.
    for (int i = 0; i < 200; ++i)
        blasts.Add<ParticleEmitter>("BombExplosion");
    Step();
    EXPECT_EQ(World::Use<Particles>().Count(), Particles::Capacity);
    blasts.Destroy();
    Step(2);
    EXPECT_EQ(World::Use<Particles>().Count(), 0u);
}

TEST_F(ParticleTest, AWrongLayerIsReportedWithItsPlace)
{
    // Each text is valid JSON with a single bad value, so parsing succeeds and the error comes
    // from reading the layer. Its message has to name the key at fault.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"stamp": "nothing", "burst": 1, "life": 1, "size": 1, "color": "#FFFFFF"})", "stamp"},
        {R"({"stamp": "glow", "burst": 1, "life": 0, "size": 1, "color": "#FFFFFF"})", "life"},
        {R"({"stamp": "glow", "burst": 1, "life": 1, "size": 1, "color": []})", "color"},
    };
    for (const auto& [text, place] : cases) {
        const Json json = Json::Parse(text, "layer");
        EXPECT_THAT([&] { json.Get<ParticleLayer>(); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(place)));
    }
}

} // namespace
} // namespace Vantor::Engine
