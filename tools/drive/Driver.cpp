/*
 * Runs the game in-process and moves its time forward by explicit steps. Prepare sets up scripted
 * services and opens the save, Launch lends both to a new App, and stepping, waiting and drawing
 * then work on that App. Kill destroys the App before it calls Prepare again, so services and
 * preferences exist between runs too. The time at which a run ended is kept in the options, and
 * the next launch starts its clock there.
 */
#include "drive/Driver.h"

#include "battle/controller/BattleController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspector.h"
#include "platform/desktop/JsonRemoteConfig.h"
#include "platform/desktop/SqlitePreferences.h"

#include <algorithm>
#include <cmath>

namespace Pellmark {

using namespace Vantor::Engine;
using namespace Vantor::Platform;

namespace {

constexpr double StepsPerSecond = 60;
constexpr double LongestStart = 60;

// Rounds to the nearest millisecond where a plain cast would cut off: 1.2346 s gives 1235 ms, not
// 1234.
std::chrono::milliseconds ToMilliseconds(double seconds)
{
    return std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
}

// Both conditions are needed: a bottom bar that is fully shown while a splash root still has its
// widget does not count as home.
bool IsHomeUp()
{
    const auto isSplash = [](const Canvas::Root& root) { return root.widget && root.sortOrder == SortOrder::Splash; };
    const auto isBottomBar = [](const Inspector::PanelInfo& panel) {
        return panel.name == "MainBottomUIPanel" && panel.isFullyShown;
    };
    return std::ranges::none_of(World::Use<Canvas>().Roots(), isSplash) &&
           std::ranges::any_of(Inspector::Panels(), isBottomBar);
}

} // namespace

Driver::LogCollector::LogCollector()
{
    // The sink holds `this`, so the collector must stay where it is while installed. Driver
    // declares it before the App and so destroys it after, which lets it catch what the App logs
    // while closing.
    previous = Log::SetSink([this](Log::Level level, std::string_view line) {
        if (level != Log::Level::Info)
            (level == Log::Level::Error ? errors : warnings).emplace_back(line);
    });
}

Driver::LogCollector::~LogCollector()
{
    Log::SetSink(std::move(previous));
}

Driver::Driver(DriverOptions driverOptions) : options(std::move(driverOptions))
{
    Prepare();
}

Driver::~Driver() = default;

// Needs the App to be gone, because the services lent to it are replaced here. In the
// constructor's call `platform` is still null and there is nothing to carry over.
void Driver::Prepare()
{
    auto next = std::make_unique<ScriptedServices>();
    next->device.kind = options.platform;
    next->device.language = options.language;
    next->region.status = options.isInEea ? EeaStatus::InEea : EeaStatus::NotInEea;
    if (platform) {
        // These belong to the device or to the script, and outlast a run.
        next->clock.deviceOffset = platform->clock.deviceOffset;
        next->adverts.outcome = platform->adverts.outcome;
        next->attribution.isConsentGranted = platform->attribution.isConsentGranted;
        // Events that nobody has read yet move to the next run. This has to come before `platform`
        // is replaced, since Events() takes them from the old services.
        next->analytics.events = Events();
        next->reminders.pending = platform->reminders.pending;
    }
    platform = std::move(next);

    // The old store is let go first; otherwise the new one would open the same folder while the
    // old one was still there.
    preferences.reset();
    preferences = std::make_shared<SqlitePreferences>(options.saveFolder);
}

void Driver::Set(std::string_view key, PreferenceValue value)
{
    if (app)
        throw DriveError("preferences can only be set before the game starts");
    if (const int* number = std::get_if<int>(&value))
        preferences->SetInt(key, *number);
    else
        preferences->SetString(key, std::get<std::string>(std::move(value)));
    // Flushed at once, so the value survives a Kill.
    if (!preferences->Flush())
        throw DriveError("the preference could not be stored");
}

void Driver::Launch()
{
    if (app)
        throw DriveError("the game has already started");

    platform->clock.StartAt(options.now);
    ServiceSet services = platform->Lend();
    // The save and the remote values replace whatever Lend() put in these two places.
    services.preferences = preferences;
    services.remoteConfig = std::make_shared<JsonRemoteConfig>(options.remote, options.saveFolder);
    app.emplace(AppSetup{.size = options.size, .dpi = options.dpi, .seed = options.seed}, std::move(services));
}

void Driver::Start()
{
    if (!app)
        Launch();
    // On a running game this only waits, and returns without a step if the home screen is already
    // up.
    WaitFor(IsHomeUp, LongestStart, "the home screen");
}

bool Driver::Quit()
{
    if (!app)
        return true;
    const bool isSaved = app->Quit();
    Kill();
    return isSaved;
}

void Driver::Kill()
{
    // The clock has to be read before Prepare replaces it. Without an App the configured start
    // time stays as it is.
    if (app)
        options.now = platform->clock.Now();
    app.reset();
    Prepare();
}

void Driver::Restart(double secondsAway)
{
    Quit();
    // Comes after Quit, which stores the time the run ended, and before Start, which sets the
    // clock from it. A run that ended at 10:05 and 3600 seconds away start the next one at 11:05.
    options.now += ToMilliseconds(secondsAway);
    Start();
}

void Driver::Step(int count)
{
    App& running = GetApp();
    for (int i = 0; i < count; ++i)
        running.Step();
}

void Driver::Wait(double seconds)
{
    // Rounds to whole steps: 0.25 s is 15 steps, while 0.008 s is 0.48 of a step and runs none.
    Step(static_cast<int>(std::lround(seconds * StepsPerSecond)));
}

double Driver::WaitFor(const std::function<bool()>& isMet, double mostSeconds, std::string_view what)
{
    App& running = GetApp();
    double steps = 0;
    // The condition is tested before each step and once more after the last. A limit of 0.5 s
    // allows 30 steps and 31 tests, and a condition that already holds returns 0 without stepping.
    for (; !isMet(); ++steps) {
        if (steps >= mostSeconds * StepsPerSecond)
            throw DriveError(fmt::format("gave up waiting for {} after {} s", what, mostSeconds));
        running.Step();
    }
    return steps / StepsPerSecond;
}

void Driver::Background(double seconds)
{
    GetApp().SetInBackground(true);
    // No step runs while the game is in the background; it finds the clock moved on when it
    // resumes.
    platform->clock.Advance(ToMilliseconds(seconds));
    GetApp().SetInBackground(false);
}

FrameStats Driver::Shot(const std::filesystem::path& file)
{
    GetApp().Draw();
    GetApp().GetWindow().Capture().SavePng(file);
    return World::Use<FrameStats>();
}

std::vector<ReportedEvent> Driver::Events()
{
    return std::exchange(platform->analytics.events, {});
}

std::vector<std::string> Driver::Errors()
{
    return std::exchange(log.errors, {});
}

std::vector<std::string> Driver::Warnings()
{
    return std::exchange(log.warnings, {});
}

void Driver::RequireRunning() const
{
    if (!app)
        throw DriveError("the game has not started");
}

BattleReport Driver::Battle() const
{
    RequireRunning();
    if (!GameController::Instance)
        return {};
    // The qualified name is needed, as a plain Battle() would find this member function.
    const BattleController& battle = Pellmark::Battle();
    return {Controller().State, static_cast<int>(battle.Allies().size()), static_cast<int>(battle.Enemies().size())};
}

App& Driver::GetApp()
{
    RequireRunning();
    return *app;
}

} // namespace Pellmark
