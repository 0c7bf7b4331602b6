/*
 * Drives a whole simulated game as a script or a finger would and checks what comes back: command
 * answers, saved preferences, life cycle events and what can be tapped. Launch prepares a run,
 * Start opens the game, and Background, Quit and Kill leave it in different ways, so the order of
 * these calls decides what a test sees. Scripts go through Run, which parses one JSON answer from
 * each output line.
 */
#include "drive/Commands.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Inspector.h"
#include "platform/LifeCycle.h"
#include "support/GameTest.h"

#include <sstream>

namespace Pellmark {
namespace {

using namespace Vantor::Engine;
using namespace Vantor::Platform;
using testing::ElementsAre;
using testing::HasSubstr;

class DriverTest : public GameTest {
protected:
    /// The answers to a script, one for each line.
    std::vector<Json> Run(const std::string& script)
    {
        std::istringstream input(script);
        std::stringstream output;
        EXPECT_TRUE(RunCommands(Game(), input, output));
        std::vector<Json> answers;
        for (std::string line; std::getline(output, line);)
            answers.push_back(Json::Parse(line, "the answer"));
        return answers;
    }
};

TEST_F(DriverTest, AWrongCommandIsRefusedAndTheScriptGoesOn)
{
    const std::vector<Json> answers = Run("wait 1\nui\nset key 1.5\nset key 99999999999\nset key bare\ndance\n"
                                          "\n  set motto \"two  words\" \r\nstart\n"
                                          "start\nset key 1\nwait -1\nwait nan\nwait 1 2\ntouch 1\ntap Nothing.Here\n"
                                          "until Nothing 0.1\nadvert maybe\nprefs\nquit\nprefs\n");
    std::string verdicts;
    for (const Json& answer : answers)
        verdicts += answer["ok"].Get<bool>() ? 'y' : 'n';
    // The blank line and the prefs after quit get no answer, which leaves 19 letters for 21 lines.
    // Before start, wait and ui are refused while set works; after it, set is refused too. The
    // motto line is accepted despite its indent and carriage return, and the prefs answer is
    // number 17.
    ASSERT_EQ(verdicts, "nnnnnnyynnnnnnnnnyy");
    EXPECT_EQ(answers[17]["prefs"]["motto"].Get<std::string>(), "two  words");
}

TEST_F(DriverTest, QuittingAndLeavingSaveButACrashDoesNot)
{
    Start();
    Preferences().SetInt("mark", 1);
    // Going to the background saves 1. The 2 written afterwards is lost, because Kill ends the run
    // without saving.
    Game().Background(10);
    Preferences().SetInt("mark", 2);
    Game().Kill();
    EXPECT_EQ(SavedInt("mark"), 1);

    Start();
    Preferences().SetInt("mark", 3);
    const LocalTime left = Clock().Now();
    Game().Quit();
    EXPECT_EQ(SavedInt("mark"), 3);
    Game().Launch();
    // Neither quitting nor launching moves the clock, so time goes on from where the last run left
    // it.
    EXPECT_EQ(Clock().Now(), left);
}

TEST_F(DriverTest, EveryRunStartsAlikeAndAndroidHearsOneOpeningResume)
{
    const auto run = [this](PlatformKind kind) {
        Game().Platform().device.kind = kind;
        // Set to Info on purpose, so that the checks below prove that Launch itself raises the
        // level to Error.
        Log::SetLevel(Log::Level::Info);
        Game().Launch();
        EXPECT_FALSE(Log::IsShown(Log::Level::Warning));
        EXPECT_TRUE(Log::IsShown(Log::Level::Error));
        // Both runs draw from the shared generator, so the second one passes only if Launch seeds
        // it again.
        EXPECT_EQ(Random::Rules().Value(), Random(options.seed).Value());
        std::vector<bool> heard;
        // The listener goes in between Launch and Start; added any later, it would miss the resume
        // that Android reports on opening.
        LifeCycle().paused.Add([&heard](bool isPaused) { heard.push_back(isPaused); });
        Start();
        Game().Wait(1);
        Game().Quit();
        return heard;
    };
    EXPECT_THAT(run(PlatformKind::Android), ElementsAre(false));
    EXPECT_THAT(run(PlatformKind::IPhone), ElementsAre());
}

TEST_F(DriverTest, AVideoCountsDownOverEverythingUntilItIsClosed)
{
    const AdvertUnit video{AdvertFormat::Rewarded, "video"};
    Start();
    Adverts().Load(video);
    Game().Step();
    int rewards = 0;
    Adverts().rewardReceived.Add([&rewards] { ++rewards; });

    Adverts().Show(video);
    Game().Wait(2.5);
    EXPECT_EQ(Game().Text("AdvertScreen.countdownTxt"), "3");
    const UiReport ui = Game().Ui();
    EXPECT_THAT(ui.overflow, testing::IsEmpty());
    // One button in the list means that the video hides the game's own buttons. The size is
    // asserted because the next line takes element 0.
    ASSERT_EQ(ui.buttons.size(), 1U);

    Game().Touch(ui.buttons[0].rect.Centre());
    Game().Step();
    EXPECT_FALSE(LifeCycle().IsPaused());
    // Closing after 2.5 seconds, with 3 still on the countdown, earns no reward.
    EXPECT_EQ(rewards, 0);
    EXPECT_THAT([this] { Game().Tap("AdvertScreen.Skip"); }, testing::ThrowsMessage<DriveError>(HasSubstr("absent")));
}

TEST_F(DriverTest, UiListsTheButtonsThatTapReachesAndNoOthers)
{
    // After Fight the verdict banner lies over the deploy card for a moment: ui leaves it out just as long.
    constexpr std::string_view fight = "MainBottomUIPanel.OnFightClick";
    constexpr std::string_view card = "InBattleSoldierUIItem.OnClick";
    Start();
    Game().Until(fight, 5);
    Game().Tap(fight);
    int covered = 0;
    // Looks every 0.05 seconds for up to 5 seconds. At each look the list and CanTap must agree,
    // and the test ends at the first look that lists the card.
    for (int step = 0; step < 100; ++step) {
        const UiReport ui = Game().Ui();
        const bool isListed = std::ranges::any_of(
            ui.buttons, [&](const UiReport::Button& button) { return button.name == card && button.index == 0; });
        ASSERT_EQ(isListed, Game().CanTap(card)) << "at step " << step;
        if (isListed) {
            EXPECT_NO_THROW(Game().Tap(card));
            EXPECT_GT(covered, 0) << "the card was never covered, so this looked at nothing";
            return;
        }
        // The button exists and would react, but something lies over it, so a tap must fail with
        // that reason. These looks are counted to prove that the covered state did occur.
        if (const Button* shown = Inspector::FindButton(card, 0); shown && shown->IsInteractable()) {
            ++covered;
            EXPECT_THAT([&] { Game().Tap(card); }, testing::ThrowsMessage<DriveError>(HasSubstr("covered")));
        }
        Game().Wait(0.05);
    }
    FAIL() << "the deploy card never came within reach";
}

} // namespace
} // namespace Pellmark
