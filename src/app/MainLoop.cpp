/*
 * Runs the game in a desktop window: polls events, runs the steps that are due, draws, presents,
 * then sleeps until the next frame. RunInWindow sets up the app around that loop and makes the
 * final save once it ends.
 */
#include "app/MainLoop.h"

#include "app/App.h"
#include "app/Options.h"
#include "app/StepPacer.h"
#include "platform/desktop/DesktopEvents.h"
#include "platform/desktop/DesktopServices.h"

#include <random>
#include <thread>

namespace Pellmark {

using namespace Vantor::Engine;
using namespace Vantor::Platform;
using std::chrono::steady_clock;

namespace {

/// A window has no size in the hand. Counting each as this large leaves it to its shape to be a phone or a tablet.
constexpr float WindowDiagonalInches = 8;

void RunFrames(App& app, DesktopEvents& events)
{
    StepPacer pacer(steady_clock::now());
    for (events.Poll(app.GetWindow()); !events.IsQuitRequested(); events.Poll(app.GetWindow())) {
        if (events.IsMinimised()) {
            // Goes to the background before blocking, so the game is paused, and progress saved,
            // while the window is minimised.
            app.SetInBackground(true);
            events.WaitWhileMinimised(app.GetWindow());
            // Closed while minimised: the game is not resumed first, and RunInWindow still calls
            // Quit.
            if (events.IsQuitRequested())
                return;
            app.SetInBackground(false);
            // Without this, the time spent minimised would count as steps that are due.
            pacer.Restart(steady_clock::now());
        }

        for (int steps = pacer.TakeSteps(steady_clock::now()); steps > 0; --steps)
            app.Step();
        app.Draw();
        app.GetWindow().Present();
        std::this_thread::sleep_until(pacer.NextFrame(Device().TargetFrameRate()));
    }
}

} // namespace

bool RunInWindow(const Options& options)
{
    DesktopEvents events;
    const std::filesystem::path saveFolder =
        options.saveFolder.empty() ? UserDataFolder("pellmark") : options.saveFolder;
    // At 540x960 the diagonal is about 1101 pixels, which over 8 inches gives a dpi of about 138.
    App app({.size = options.size,
             .dpi = glm::length(Vec2(options.size)) / WindowDiagonalInches,
             .mode = WindowMode::Shown,
             .seed = std::random_device()()},
            MakeDesktopServices(saveFolder, options.remote, options.platform));
    RunFrames(app, events);
    return app.Quit();
}

} // namespace Pellmark
