#include "engine/core/Enums.h"
#include "engine/core/Random.h"
#include "shell/data/RemoteKeys.h"
#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/PlayerProfile.h"
#include "support/PlayTest.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace Pellmark {
namespace {

using namespace Vantor;
using Platform::AdvertOutcome;
using Platform::PlatformKind;

// ./check plays a few seeds. For more, run the test program itself, since the seeds are fixed when the tests are
// listed: PELLMARK_RANDOM_RUNS=200 plays seeds 1 to 200, PELLMARK_RANDOM_SEED=N replays the one that a failure names,
// and PELLMARK_RANDOM_MOVES sets the length of a run.
constexpr int DefaultRuns = 6;
constexpr int DefaultMoves = 100;
constexpr double LongestWayHome = 240;
constexpr int MostTutorialSteps = 5;

int FromEnvironment(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

std::vector<std::uint64_t> Seeds()
{
    if (const int seed = FromEnvironment("PELLMARK_RANDOM_SEED", -1); seed >= 0)
        return {static_cast<std::uint64_t>(seed)};
    const int runs = FromEnvironment("PELLMARK_RANDOM_RUNS", DefaultRuns);
    std::vector<std::uint64_t> seeds;
    seeds.reserve(std::max(runs, 0));
    for (int run = 0; run < runs; ++run)
        seeds.push_back(static_cast<std::uint64_t>(run) + 1);
    return seeds;
}

/// A remote value and the values that the publisher may give it.
struct RemoteVariant {
    const char* key;
    std::vector<Engine::Json> values;
};

const std::vector<RemoteVariant>& RemoteVariants()
{
    static const std::vector<RemoteVariant> variants{
        {"shop_type", {1, 2}},
        {"pvp_type", {0, 1}},
        {"trade_soldier_type", {1, 2}},
        {"secret_shop_type", {1, 2}},
        {"battle_chest_type", {0, 1}},
        {"talent_remote_type", {0, 1}},
        {"free_upgrade_type", {0, 1}},
        {"gameover_popup", {1, 2}},
        {"is_talent_view", {true, false}},
        {"is_lucky_spin_view", {true, false}},
        {"is_battle_chest_view", {true, false}},
        {"is_secret_shop_view", {true, false}},
        {"is_special_offer_view", {true, false}},
        {"is_fly_chest_show", {true, false}},
        {"is_super_boss_view", {true, false}},
        {"is_video_upgrade_army", {true, false}},
        {"is_2x_daily_reward", {true, false}},
        {"is_pvp_view", {true, false}},
        {"is_trade_soldier_view", {true, false}},
        {"is_free_upgrade_view", {true, false}},
        {"is_summon_special_view", {true, false}},
        {"is_china", {false, true}},
    };
    return variants;
}

/// The random player's way home, and the trail of what it did for the failure message.
class RandomPlayerWayHomeTest : public PlayTest {
protected:
    void Choose(std::string what) { trail.push_back(std::move(what)); }

    /// Through the end of a battle and its result, then past every pop-up.
    void GoHome()
    {
        Choose("home");
        Game().SetAdvertOutcome(AdvertOutcome::Watch);
        // A won wave puts the state back some seconds before its result shows, so the way has to stay clear a while.
        for (int clearLooks = 0, looks = 0; clearLooks < 4;) {
            // A castle raised far past the wave, by free Upgrade All again and again, stands for many minutes
            // against the few that attack it. A player sends in the rest of the army rather than give the battle up,
            // as the first waves offer no Retry and giving up throws the fight away; the battle then goes on to its
            // result screen.
            if (Game().Battle().state == GameState::InBattle)
                DeployAll();
            Game().Wait(2.5);
            // A lost duel offers the shop or a rematch instead of Next.
            for (const std::string_view way : {NextButton, std::string_view("GameOverUIPanel.ShopClick")}) {
                if (Game().CanTap(way))
                    Game().Tap(way);
            }
            const bool isClear = Game().Battle().state == GameState::PreBattle && !Game().IsShown("GameOverUIPanel") &&
                                 !Game().IsShown("LoadingPanel");
            clearLooks = isClear ? clearLooks + 1 : 0;
            if (++looks > LongestWayHome / 2.5)
                throw DriveError("the battle and its result never ended");
        }
        DismissPopupsOrFollowTheTutorial();
    }

    /// The tutorial holds the screen until its step is taken. Home is reached once it shows its step there; a step
    /// anywhere else (the shop's gem troops, where the card is all that can be pressed) a player takes, and goes on.
    void DismissPopupsOrFollowTheTutorial()
    {
        for (int taken = 0; !IsTutorialAtHome(); ++taken) {
            if (IsTutorialShown()) {
                if (taken == MostTutorialSteps)
                    throw DriveError("the tutorial's steps never led home");
                TakeTutorialStep();
                continue;
            }
            try {
                DismissPopups();
                return;
            } catch (const DriveError&) {
                if (!IsTutorialShown())
                    throw;
            }
        }
    }

    /// A step is up, with its words.
    bool IsTutorialShown()
    {
        return Game().IsShown("TutorialController") && !Game().Texts("TutorialController.tutorialTxt").empty();
    }

    bool IsTutorialAtHome() { return IsTutorialShown() && Game().IsShown("MainBottomUIPanel"); }

    /// Taps what the mask leaves to press.
    void TakeTutorialStep()
    {
        const UiReport ui = Game().Ui();
        if (ui.buttons.empty()) {
            Choose("the tutorial leaves nothing to tap");
            return Game().Wait(0.5);
        }
        const UiReport::Button& button = ui.buttons.front();
        Choose(fmt::format("tutorial's {} {}", button.name, button.index));
        Game().Tap(button.name, button.index);
        Game().Wait(1);
    }

    std::vector<std::string> trail;
};

/// Plays at random.
class RandomPlayerTest : public RandomPlayerWayHomeTest, public testing::WithParamInterface<std::uint64_t> {
protected:
    RandomPlayerTest() : random(GetParam()) {}

    template <class T>
    T OneOf(std::initializer_list<T> list)
    {
        return list.begin()[random.Range(0, static_cast<int>(list.size()))];
    }

    /// The device, the remote values and the save that this seed plays on.
    void SetUpRun()
    {
        options.platform = random.Range(0, 2) == 0 ? PlatformKind::Android : PlatformKind::IPhone;
        options.seed = GetParam();
        Choose(fmt::format("on {}", Engine::NameOf(options.platform)));
        for (const RemoteVariant& variant : RemoteVariants()) {
            const Engine::Json& value = variant.values[static_cast<std::size_t>(random.Range(0, 100) < 70 ? 0 : 1)];
            SetRemote(variant.key, value);
            if (value.Dump() != variant.values.front().Dump())
                Choose(fmt::format("{}={}", variant.key, value.Dump()));
        }
        if (extremeNumber)
            SetEveryNumber(*extremeNumber);
        const int waves = OneOf({0, 3, 12, 30, 60});
        const int gold = OneOf({0, 500, 50'000, 5'000'000});
        const bool skipsTutorial = waves > 0 || random.Range(0, 2) == 0;
        SetProgress({.waves = waves,
                     .gold = static_cast<std::uint64_t>(gold),
                     .gems = random.Range(0, 300),
                     .skipsTutorial = skipsTutorial});
        Choose(fmt::format("from wave {} with {} gold{}", waves, gold, skipsTutorial ? "" : " and the tutorial"));
        Start();
    }

    void Move()
    {
        const int roll = random.Range(0, 100);
        if (roll < 55)
            return TapSomething();
        if (roll < 62)
            return DragSomewhere();
        if (roll < 75) {
            const double seconds = OneOf({0.1, 0.5, 2.0, 6.0, 20.0});
            Choose(fmt::format("wait {}", seconds));
            return Game().Wait(seconds);
        }
        if (roll < 81) {
            const double seconds = OneOf({1.0, 60.0, 3600.0, 86'400.0 * 2});
            Choose(fmt::format("background {}", seconds));
            return Game().Background(seconds);
        }
        if (roll < 85) {
            const double seconds = OneOf({0.0, 30.0, 7200.0, 86'400.0 * 8});
            Choose(fmt::format("restart {}", seconds));
            return Restart(seconds);
        }
        if (roll < 87) {
            Choose("crash");
            Game().Kill();
            return Start();
        }
        if (roll < 93) {
            // The player moves the device's clock, forwards or back; the game's own clock does not move.
            const auto hours = std::chrono::hours(OneOf({-48, -1, 1, 25, 24 * 9}));
            Choose(fmt::format("clock {}h", hours.count()));
            Game().Platform().clock.deviceOffset += hours;
            return;
        }
        const auto outcome = static_cast<AdvertOutcome>(random.Range(0, 4));
        Choose(fmt::format("adverts {}", Engine::NameOf(outcome)));
        Game().SetAdvertOutcome(outcome);
    }

    void TapSomething()
    {
        const UiReport ui = Game().Ui();
        if (ui.buttons.empty()) {
            Choose("nothing to tap");
            return Game().Wait(0.5);
        }
        const UiReport::Button& button = random.Pick(ui.buttons);
        Choose(fmt::format("tap {} {}", button.name, button.index));
        Game().Tap(button.name, button.index);
        Game().Wait(OneOf({0.0, 0.2, 1.0}));
    }

    void DragSomewhere()
    {
        const auto point = [this] {
            return Engine::Vec2(random.Range(0.0f, static_cast<float>(options.size.x)),
                                random.Range(0.0f, static_cast<float>(options.size.y)));
        };
        const Engine::Vec2 from = point(), to = point();
        Choose(fmt::format("drag {:.0f},{:.0f} {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
        Game().Drag(from, to);
    }

    std::string Replay() const
    {
        return fmt::format("seed {} (PELLMARK_RANDOM_SEED={} replays it): {}", GetParam(), GetParam(),
                           fmt::join(trail, ", "));
    }

    /// Plays a run, checking the log after every move, and goes home at the end and after a restart.
    void PlayWholeRun()
    {
        try {
            SetUpRun();
            for (int move = 0; move < FromEnvironment("PELLMARK_RANDOM_MOVES", DefaultMoves); ++move) {
                Move();
                const std::vector<std::string> errors = Game().Errors();
                ASSERT_THAT(errors, testing::IsEmpty()) << Replay();
            }
            GoHome();
            Choose("restart at home");
            Restart();
            DismissPopupsOrFollowTheTutorial();
        } catch (const std::exception& failure) {
            FAIL() << failure.what() << "\n" << Replay();
        }
        EXPECT_THAT(Game().Errors(), testing::IsEmpty()) << Replay();
    }

    /// Every numeric remote value at once, but the two table indices, whose message is the answer to a bad one.
    void SetEveryNumber(std::int64_t number)
    {
        Choose(fmt::format("every remote number {}", number));
        for (const RemoteKeyGroup& group : RemoteKeyGroups()) {
            for (const RemoteKey& key : group.keys) {
                if (std::holds_alternative<std::int64_t>(key.initial) && key.name != "level_data" &&
                    key.name != "soldier_data")
                    SetRemote(std::string(key.name), Engine::Json(number));
            }
        }
    }

    Engine::Random random;
    std::optional<std::int64_t> extremeNumber;
};

TEST_P(RandomPlayerTest, NeverCrashesOrLogsAnErrorAndCanAlwaysGoHome)
{
    PlayWholeRun();
}

TEST_P(RandomPlayerTest, AnyRemoteNumberDoesNoHarmEither)
{
    extremeNumber = OneOf({std::int64_t{0}, std::int64_t{-1}, std::numeric_limits<std::int64_t>::max(),
                           std::numeric_limits<std::int64_t>::min()});
    PlayWholeRun();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayerTest, testing::ValuesIn(Seeds()));

TEST_F(RandomPlayerWayHomeTest, TakesATutorialStepThatStandsAwayFromHome)
{
    // Gems enough for a soldier, and the first waves taught: the tutorial leads from the shop button to the card
    // that recruits a soldier for gems, in the shop.
    SetProgress({.waves = 5, .gems = 10, .skipsTutorial = false});
    SetPref(PlayerPrefParameter::FINISHED_TUT_WAVE_INDEX, 2);
    Start();
    Game().WaitFor([this] { return IsTutorialAtHome(); }, 3, "the shop's step");
    Game().Tap("MainBottomUIPanel.OnShopClick");
    Game().WaitFor([this] { return IsTutorialShown() && !Game().IsShown("MainBottomUIPanel"); }, 3,
                   "the gem troops' step");

    GoHome();
    EXPECT_TRUE(Game().CanTap(FightButton)) << fmt::format("{}", fmt::join(trail, ", "));
    EXPECT_EQ(Profile().ConditionalTutIndex(), 1);
}

} // namespace
} // namespace Pellmark
