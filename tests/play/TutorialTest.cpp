#include "drive/UiReport.h"
#include "engine/assets/Assets.h"
#include "engine/core/Errors.h"
#include "engine/scene/World.h"
#include "shell/core/GameController.h"
#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/tutorial/TutorialController.h"
#include "shell/ui/UIMainManager.h"
#include "support/PlayTest.h"

namespace Pellmark {
namespace {

using namespace PlayerPrefParameter;

/// The waves whose tutorials teach the game; after them the army fights on its own.
constexpr int TaughtWaves = 3;

class TutorialTest : public PlayTest {
protected:
    static TutorialController& Tutorial() { return *Ui().tutorialController; }

    bool IsStepShown() { return Game().IsRunning() && Tutorial().IsShowingStep(); }

    /// Gives a step that is due the time to come up.
    bool AwaitStep(double mostSeconds)
    {
        for (double waited = 0; waited < mostSeconds && !IsStepShown(); waited += 0.1)
            Game().Wait(0.1);
        return IsStepShown();
    }

    /// With a step on screen, the mask leaves exactly one control to press. Taps it, and gives its name.
    std::string TapWhatItPointsAt()
    {
        Game().Wait(0.3);
        const UiReport ui = Game().Ui();
        EXPECT_EQ(ui.buttons.size(), 1u);
        if (ui.buttons.empty())
            throw std::runtime_error("the mask is up with nothing to press");
        Game().Tap(ui.buttons.front().name, ui.buttons.front().index);
        Game().Step(2);
        return ui.buttons.front().name;
    }

    /// Closes what greets the player at home, until the home screen is clear or a tutorial step comes up over it.
    void ClearPopups()
    {
        try {
            DismissPopups();
        } catch (const DriveError&) {
            if (!IsStepShown())
                throw;
        }
    }

    /// A stranger who does what the tutorial shows and otherwise plays on, from wherever the game stands, until the
    /// first waves are won. The game restarts at the `restartAt`th step shown, and also when the army card is picked
    /// if that is -1. Gives the controls that the tutorial pointed at, in order.
    std::vector<std::string> PlayThroughTheFirstWaves(int restartAt = -2)
    {
        std::vector<std::string> pointedAt;
        int stepsShown = 0;
        bool hasRestartedAtTheCard = false;
        for (int round = 0; round < 200 && Profile().WaveCount < TaughtWaves; ++round) {
            if (IsStepShown()) {
                if (stepsShown++ == restartAt) {
                    Restart();
                    continue;
                }
                pointedAt.push_back(TapWhatItPointsAt());
            } else if (Game().CanTap("CardRewarPanel.ClaimNormalCard")) {
                if (restartAt == -1 && !std::exchange(hasRestartedAtTheCard, true)) {
                    Restart();
                    continue;
                }
                Game().Tap("CardRewarPanel.ClaimNormalCard");
                Game().Wait(1);
            } else if (Controller().State != GameState::PreBattle || Game().IsShown("GameOverUIPanel")) {
                // A tutorial that runs has a step to show in the battle: the stranger waits for it.
                if (Controller().State == GameState::InBattle && (!Tutorial().IsTutorial() || !AwaitStep(5)))
                    DeployAll();
                Game().Wait(0.5);
                if (Game().CanTap(NextButton))
                    LeaveResult();
            } else if (Game().CanTap(FightButton)) {
                if (!AwaitStep(3) && !Tutorial().IsTutorial())
                    BeginBattle();
            } else if (Controller().IsLoadingMap() || !Game().IsShown("MainBottomUIPanel")) {
                // On the way to a battle.
                Game().Wait(0.5);
            } else {
                ClearPopups();
            }
        }
        return pointedAt;
    }
};

TEST_F(TutorialTest, AStrangerIsTaughtTheGameByTappingWhatItShows)
{
    Start();
    const std::vector<std::string> pointedAt = PlayThroughTheFirstWaves();
    EXPECT_THAT(pointedAt, testing::ElementsAre(FightButton, DeployCard, "MainBottomUIPanel.OnBuyArmyClick",
                                                "MainBottomUIPanel.OnUpgradeClick"));
    EXPECT_EQ(Profile().FinishedTutWaveIndex(), TaughtWaves - 1);

    Restart();
    Game().Wait(3);
    EXPECT_FALSE(Tutorial().IsTutorial());
    EXPECT_EQ(SavedInt(std::string(FINISHED_TUT_WAVE_INDEX)), TaughtWaves - 1);
}

class TutorialRestartTest : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(TutorialRestartTest, ARestartTeachesTheWaveAgainFromItsFirstStep)
{
    Start();
    const std::vector<std::string> pointedAt = PlayThroughTheFirstWaves(GetParam());
    EXPECT_EQ(Profile().FinishedTutWaveIndex(), TaughtWaves - 1);
    // What comes up after the restart is the first step of the same wave.
    const std::string firstOfTheWave[] = {std::string(FightButton), std::string(FightButton),
                                          "MainBottomUIPanel.OnBuyArmyClick", "MainBottomUIPanel.OnUpgradeClick"};
    if (GetParam() >= 0) {
        ASSERT_GT(pointedAt.size(), static_cast<std::size_t>(GetParam()));
        EXPECT_EQ(pointedAt[static_cast<std::size_t>(GetParam())], firstOfTheWave[GetParam()]);
    }
}

// Each step shown, and -1 for the army card's pop-up.
INSTANTIATE_TEST_SUITE_P(AtEachStep, TutorialRestartTest, testing::Values(-1, 0, 1, 2, 3));

TEST_F(TutorialTest, ADeployTapDuringTheWaitEndsTheStepUnseen)
{
    Start();
    Game().WaitFor([this] { return IsStepShown(); }, 3, "the first step");
    Game().Tap(FightButton);
    Game().Until("InBattleBottomUIPanel", 10);
    Game().Tap(DeployCard);
    Game().Wait(3);
    EXPECT_FALSE(Tutorial().IsTutorial());
    EXPECT_FALSE(Game().IsShown("TutorialController"));
    EXPECT_EQ(Profile().FinishedTutWaveIndex(), 0);
}

TEST_F(TutorialTest, ABattleLostUnderTheMaskFreesTheResultScreenAndTeachesAgain)
{
    Start();
    Game().WaitFor([this] { return IsStepShown(); }, 3, "the first step");
    EXPECT_FALSE(Tutorial().CheckStartTutorial());
    TapWhatItPointsAt();
    Game().WaitFor([this] { return IsStepShown(); }, 10, "the deploy step");
    EXPECT_FALSE(Tutorial().CheckStartTutorial());

    // Nobody is sent, and the enemy takes the castle.
    Game().WaitFor([this] { return Game().CanTap(NextButton); }, 180, "the result screen");
    EXPECT_FALSE(Tutorial().IsTutorial());
    LeaveResult();
    DismissPopups();
    Game().WaitFor([this] { return IsStepShown(); }, 3, "the first step again");
    EXPECT_EQ(TapWhatItPointsAt(), FightButton);
}

TEST_F(TutorialTest, GemsInHandTeachTheGemTroopsOnce)
{
    Progress progress{.waves = 5, .gems = 10, .skipsTutorial = false};
    SetProgress(progress);
    SetPref(FINISHED_TUT_WAVE_INDEX, TaughtWaves - 1);
    Start();
    Game().WaitFor([this] { return IsStepShown(); }, 3, "the shop step");
    EXPECT_EQ(TapWhatItPointsAt(), "MainBottomUIPanel.OnShopClick");
    Game().WaitFor([this] { return IsStepShown(); }, 3, "the gem troop step");
    EXPECT_EQ(TapWhatItPointsAt(), "SummonCard.BuyTroopNormal");
    EXPECT_FALSE(Tutorial().IsTutorial());
    EXPECT_EQ(Profile().Gem(), 0);
    EXPECT_EQ(Profile().ConditionalTutIndex(), 1);
    DismissPopups();

    Profile().AddGem(10);
    Restart();
    Game().Wait(3);
    EXPECT_FALSE(Tutorial().IsTutorial());
}

TEST_F(TutorialTest, AWaveThatHasItsOwnStepsHoldsTheGemTroopsBack)
{
    // The upgrade's wave, taught already: the gems wait for a wave without steps of its own.
    SetProgress({.waves = 2, .gems = 10, .skipsTutorial = false});
    SetPref(FINISHED_TUT_WAVE_INDEX, 2);
    Start();
    EXPECT_FALSE(AwaitStep(3));
    EXPECT_FALSE(Tutorial().IsTutorial());
    EXPECT_EQ(Profile().ConditionalTutIndex(), 0);
}

} // namespace
} // namespace Pellmark

namespace Pellmark {
namespace {

/// What loading says of the shipped steps once the first `from` in them has become `to`.
std::string Refusal(std::string_view from, std::string_view to)
{
    std::string text = Assets::Read("data/tutorial.json");
    text.replace(text.find(from), from.size(), to);
    try {
        TutorialConfig::FromJson(Json::Parse(text, "tutorial"));
    } catch (const DataError& error) {
        return error.what();
    }
    return "accepted";
}

TEST(TutorialData, StepsThatWouldHoldTheScreenAreRefused)
{
    const World world; // the texts are checked against the loaded language
    const TutorialConfig shipped = Json::Load("data/tutorial.json").Get<TutorialConfig>();
    EXPECT_EQ(shipped.TutorialData.size(), 3u);
    EXPECT_EQ(shipped.conditionTutorials.size(), 1u);

    EXPECT_THAT(Refusal(R"("focusTrans": "Fight",)", ""),
                testing::HasSubstr("a focus for a step that waits for a tap"));
    EXPECT_THAT(Refusal(R"("focusTrans": "Fight")", R"("focusTrans": "Castle")"), testing::HasSubstr("focusTrans"));
    EXPECT_THAT(Refusal(R"("T_Tut_Fight")", R"("T_Tut_Missing")"), testing::HasSubstr("a text key"));
    EXPECT_THAT(Refusal(R"("0": [)", R"("first": [)"), testing::HasSubstr("a wave count"));
    EXPECT_THAT(Refusal(R"("waitAtStartTime": 1.5)", R"("waitAtStartTime": -1)"), testing::HasSubstr("not negative"));
}

} // namespace
} // namespace Pellmark
