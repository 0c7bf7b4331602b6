#pragma once

#include "app/App.h"
#include "app/Options.h"
#include "drive/UiReport.h"
#include "engine/core/Log.h"
#include "engine/render/FrameStats.h"
#include "platform/scripted/ScriptedServices.h"
#include "shell/core/GameController.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Pellmark {

/// The game's options, and what a real device would decide.
struct DriverOptions : Options {
    std::uint64_t seed = 1;
    Vantor::Platform::LocalTime now = Vantor::Platform::ScriptedClock::DefaultStart;
    float dpi = 240;
    Vantor::Platform::SystemLanguage language = Vantor::Platform::SystemLanguage::English;
    bool isInEea = false;
};

/// How the battle stands, with the units that are on the field.
struct BattleReport {
    GameState state = GameState::PreBattle;
    int allies = 0;
    int enemies = 0;
};

/// What was asked of the driver could not be done. The game is unharmed and can be driven on.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The real game on a real save, with a simulated clock, scripted adverts and no window.
class Driver {
public:
    explicit Driver(DriverOptions options);
    /// Without Quit, this is a crash: nothing more is saved.
    ~Driver();

    // Starting and stopping

    /// Stores a preference while the game is not running.
    void Set(std::string_view key, Vantor::Platform::PreferenceValue value);

    /// Makes the App, and steps nothing yet.
    void Launch();
    /// Launches if need be, and runs through the splash until the home screen is up.
    void Start();
    bool IsRunning() const { return app.has_value(); }

    /// As closing the window does. Tells whether the last save worked. The game can then be started again.
    bool Quit();
    /// As a crash does: what was not flushed is lost.
    void Kill();
    /// Quits, lets that much time pass, and starts on the same save.
    void Restart(double secondsAway = 0);

    // Time

    void Step(int count = 1);
    void Wait(double seconds);

    /// Steps until `isMet` and returns the seconds that took. `what` completes "gave up waiting for".
    double WaitFor(const std::function<bool()>& isMet, double mostSeconds, std::string_view what);

    /// Steps until that panel has finished showing or that button can be touched, and returns the seconds that took.
    double Until(std::string_view name, double mostSeconds);

    /// Pauses (which saves), moves the clock, and resumes.
    void Background(double seconds);

    // Touching. Points are in pixels from the top left, and the game is stepped so that it has answered.

    /// Scrolls the button into view and touches its centre. Fails if it is absent, disabled or covered.
    void Tap(std::string_view name, int index = 0);
    void Touch(Vantor::Engine::Vec2 point);
    /// Takes a third of a second, and lets go on the move.
    void Drag(Vantor::Engine::Vec2 from, Vantor::Engine::Vec2 to);
    /// Types into the field that has the focus, and presses Enter.
    void Type(std::string text);

    // Looking

    UiReport Ui();
    BattleReport Battle() const;
    /// From the start of the panel's show to the start of its hide.
    bool IsShown(std::string_view panel);
    bool CanTap(std::string_view name, int index = 0);
    /// The visible texts of that name, in layout order.
    std::vector<std::string> Texts(std::string_view name);
    /// Fails when there is none.
    std::string Text(std::string_view name, std::size_t index = 0);

    /// Draws the current frame into a PNG file.
    Vantor::Engine::FrameStats Shot(const std::filesystem::path& file);

    /// The store as last flushed.
    const Vantor::Platform::PreferenceMap& Prefs() const { return preferences->Flushed(); }

    /// Each gives what has come in since it was last called.
    std::vector<Vantor::Platform::ReportedEvent> Events();
    std::vector<std::string> Errors();
    std::vector<std::string> Warnings();

    // The surroundings

    void SetAdvertOutcome(Vantor::Platform::AdvertOutcome outcome) { platform->adverts.outcome = outcome; }

    /// The services of this run or the coming one, all but the preferences and the remote values, which are real.
    Vantor::Platform::ScriptedServices& Platform() { return *platform; }
    App& GetApp();

private:
    /// Collects the log for as long as it lives.
    struct LogCollector {
        LogCollector();
        ~LogCollector();

        std::vector<std::string> errors;
        std::vector<std::string> warnings;
        Vantor::Engine::Log::Sink previous;
    };

    void RequireRunning() const;
    /// Opens the save and sets up the services for the next run.
    void Prepare();

    DriverOptions options;
    LogCollector log;
    std::unique_ptr<Vantor::Platform::ScriptedServices> platform;
    std::shared_ptr<Vantor::Platform::PreferenceStore> preferences;
    std::optional<App> app;
};

} // namespace Pellmark
