/*
 * Draws layouts into an offscreen window and checks single pixels, the darkest pixel and the
 * number of draw calls.
 */
#include "engine/render/FrameStats.h"
#include "engine/render/Window.h"
#include "support/UiTest.h"

#include <algorithm>

namespace Vantor::Engine {
namespace {

/// A base of its own, so that the window outlives the world.
struct WithWindow {
    Window window{{.size = {450, 800}, .mode = WindowMode::Offscreen}};
};

class UiDrawTest : protected WithWindow, public UiTest {
protected:
    Bitmap Draw()
    {
        window.BeginFrame();
        canvas.Draw();
        return window.Capture();
    }
};

TEST_F(UiDrawTest, ClipsFadesAndSkipsHiddenPanelsInOneCall)
{
    Build(R"(
        <box color="black">
          <group size="200" clip="true" alpha="0.5"><box color="#FF0000" size="600" rotation="30"/></group>
          <button text="Go 前進" pos="0,500"/>
          <panel color="white"/>
        </box>)");
    const Bitmap frame = Draw();
    // The canvas is twice as large as the window. The clipped group covers canvas x 350 to 550,
    // which is pixels 175 to 274, and half of 255 is about 128.
    EXPECT_NEAR(frame.At(274, 400).r, 128, 2);
    EXPECT_EQ(frame.At(275, 400).r, 0);
    EXPECT_GT(frame.At(150, 150).g, 150);
    EXPECT_EQ(World::Use<FrameStats>().drawCalls, 1);
}

TEST_F(UiDrawTest, WhiteShapesLeaveNoDarkFringe)
{
    Build(R"(
        <box color="white">
          <image sprite="ui/circle" size="333" rotation="10"/>
          <text style="flat" text="Soft 邊緣" pos="0,400" rotation="7"/>
        </box>)");
    const Bitmap frame = Draw();
    // White on white should leave no trace, so one dark pixel along a rotated edge or letter would
    // pull this minimum down.
    EXPECT_GE(std::ranges::min(frame.pixels, {}, &Pixel::r).r, 252);
}

} // namespace
} // namespace Vantor::Engine
