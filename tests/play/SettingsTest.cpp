/*
 * Presses the settings, rating and consent buttons in a running game, then checks the sound state,
 * the saved values, the opened addresses and which panel is showing. Platform options, remote
 * values and scripted service answers are set before the start, because the tests check how the
 * game comes up with them. Tests that loop over cases quit the game at the end of a pass and reset
 * what the next pass would inherit. The last test needs no game and checks the country lookup
 * alone.
 */
#include "engine/assets/Assets.h"
#include "platform/Device.h"
#include "services/consent/CountryCodeCategory.h"
#include "shell/audio/SoundController.h"
#include "shell/profile/PlayerProfile.h"
#include "support/PlayTest.h"

namespace Pellmark {
namespace {

using testing::ElementsAre;

class SettingsTest : public PlayTest {
protected:
    // Starts the game itself, so options, remote values and preferences must be set before the
    // call.
    void StartAtWave(int waveCount)
    {
        SetProgress({.waves = waveCount});
        Start();
    }

    /// Taps, and lets the animation end.
    void Press(std::string_view button)
    {
        Game().Tap(button);
        Game().Wait(0.5);
    }
};

TEST_F(SettingsTest, TheButtonOpensNothingInTheFirstWaves)
{
    StartAtWave(1);
    Press("Setting.SettingClick");
    EXPECT_FALSE(Game().CanTap("Setting.VolumeClick"));
    EXPECT_FALSE(Game().IsShown("SettingUIPanel"));
}

TEST_F(SettingsTest, TheRemoteValueDecidesTheSoundUntilThePlayerHasChosen)
{
    SetRemote("is_on_sound", false);
    StartAtWave(2);
    EXPECT_FALSE(Sound().IsSoundOn() || Sound().IsMusicOn());

    // The remote value is turned against the player's choice before each restart. In the first
    // pass the tap turns the sound on and the remote value says off; if the remote value still
    // counted, the sound would come back off.
    for (const bool isOn : {true, false}) {
        Press("Setting.SettingClick");
        Press("Setting.VolumeClick");
        SetRemote("is_on_sound", !isOn);
        Restart();
        EXPECT_EQ(SavedInt("is_s_r_cf"), 1);
        EXPECT_EQ(Sound().IsSoundOn(), isOn);
        EXPECT_EQ(Sound().IsMusicOn(), isOn);
    }
}

TEST_F(SettingsTest, RatingFromTheBarCollapsesItButLeavesItMarkedOpen)
{
    StartAtWave(2);
    Press("Setting.SettingClick");
    Press("Setting.RateClick");
    Press("RatePanel.Later");
    EXPECT_FALSE(Profile().IsRate);
    EXPECT_EQ(Profile().ShowRateCount, 0);

    // The bar has collapsed but still counts as open, so this press only closes it. The next press
    // opens it again.
    Press("Setting.SettingClick");
    EXPECT_FALSE(Game().CanTap("Setting.VolumeClick"));
    Press("Setting.SettingClick");
    EXPECT_TRUE(Game().CanTap("Setting.DailyClick"));
}

TEST_F(SettingsTest, AnIPhoneGetsThePopUpAndTheSystemReview)
{
    options.platform = Platform::PlatformKind::IPhone;
    StartAtWave(2);
    Press("Setting.SettingClick");
    EXPECT_FALSE(Game().CanTap("SettingUIPanel.OnPolicyClicked"));
    Press("SettingUIPanel.OnSoundClick");
    // One tap gives off, so the sound was on at the start.
    EXPECT_EQ(Game().Text("SettingUIPanel.soundTxt"), "Sound Off");
    Press("SettingUIPanel.OnRateClick");
    EXPECT_EQ(Game().Platform().device.reviewRequests, 1);
    EXPECT_FALSE(Game().IsShown("SettingUIPanel") || Game().IsShown("RatePanel"));
}

TEST_F(SettingsTest, InTheEeaConsentIsAskedAtEveryStartUntilItIsGiven)
{
    options.isInEea = true;
    StartAtWave(2);
    Game().Until("ConsentUIPanel", 1);
    // Closing the panel does not count as an answer, so the question must return after the
    // restart.
    Press("ConsentUIPanel.CloseUIElement");
    Restart();

    Game().Until("ConsentUIPanel", 1);
    Press("ConsentUIPanel.OnPrivacyClicked");
    EXPECT_THAT(Game().Platform().device.openedUrls, ElementsAre("https://pellmark.example/privacy"));
    Press("ConsentUIPanel.OnAcceptClick");
    EXPECT_TRUE(Game().Platform().attribution.isConsentGranted);
    EXPECT_THAT(TakeEventNames(), testing::IsSupersetOf({"consent_show", "consent_agree"}));

    // Killed right after the answer, so the consent must already have been saved when it was
    // given.
    Game().Kill();
    Start();
    EXPECT_FALSE(Game().IsShown("ConsentUIPanel"));
    Press("Setting.SettingClick");
    // Consent has been granted by now, yet the policy button still brings the panel back on
    // request.
    Press("SettingUIPanel.OnPolicyClicked");
    EXPECT_TRUE(Game().IsShown("ConsentUIPanel"));
}

TEST_F(SettingsTest, WithoutAnAddressThePrivacyPolicyIsTheNoticeThatShipsInThePlayersLanguage)
{
    using enum Platform::SystemLanguage;
    options.isInEea = true;
    for (const auto& [language, notice] :
         {std::pair{English, "text/privacy/en.html"}, std::pair{ChineseTraditional, "text/privacy/zh-TW.html"}}) {
        SCOPED_TRACE(notice);
        Game().Platform().device.language = language;
        Game().Platform().device.build.privacyPageUrl = "";
        StartAtWave(2);
        Game().Until("ConsentUIPanel", 1);
        Press("ConsentUIPanel.OnPrivacyClicked");
        // ElementsAre expects exactly one opened address, which is why the list is cleared at the
        // end of the pass.
        EXPECT_THAT(Game().Platform().device.openedUrls, ElementsAre(Platform::FileUrl(Assets::Path(notice))));
        EXPECT_THAT(Assets::Read(notice), testing::HasSubstr("assets/config/build.json"));
        Game().Platform().device.openedUrls.clear();
        Game().Quit();
    }
}

TEST_F(SettingsTest, ConsentFollowsTheServiceAndThenTheRegion)
{
    using enum Platform::EeaStatus;
    // The first three fields are what the consent service and the region lookup report. The last
    // two say whether the panel is up right after the start and once the region is known.
    struct Case {
        bool isRequired;
        bool isGranted;
        Platform::EeaStatus region;
        bool isAskedAtOnce;
        bool isAskedInTheEnd;
    };
    // A granted consent wins even in the EEA, and a required one is asked at once even outside it.
    // When the service requires nothing, the region decides, and an unknown region counts as not
    // asking.
    for (const Case& c : {Case{true, true, InEea, false, false}, Case{true, false, NotInEea, true, true},
                          Case{false, false, InEea, false, true}, Case{false, false, NotInEea, false, false},
                          Case{false, false, Unknown, false, false}}) {
        SCOPED_TRACE(fmt::format("required {}, granted {}, {}", c.isRequired, c.isGranted, NameOf(c.region)));
        Platform::ScriptedServices& platform = Game().Platform();
        platform.attribution.isConsentRequired = c.isRequired;
        platform.attribution.isConsentGranted = c.isGranted;
        platform.region.status = c.region;
        // The delayed answer separates the two checks: a case that depends on the region shows
        // nothing at first and may show the panel after the wait.
        platform.region.answerSeconds = 6;
        Start();
        EXPECT_EQ(Game().IsShown("ConsentUIPanel"), c.isAskedAtOnce);
        Game().Wait(6);
        EXPECT_EQ(Game().IsShown("ConsentUIPanel"), c.isAskedInTheEnd);
        Game().Quit();
        // Saved as 1 only for InEea; an unknown region is stored as 0, like one outside.
        EXPECT_EQ(SavedInt("in_eea"), c.region == InEea);
    }
}

TEST_F(SettingsTest, TheConsentQuestionAndTheDailyRewardOpenOneAfterTheOther)
{
    struct Case {
        double regionAnswer;
        const char* first;
        const char* firstButton;
        const char* second;
    };
    // The speed of the region answer sets the order. At 0 seconds the consent panel comes first;
    // at 4 seconds the daily reward is already open and the consent question has to wait for it to
    // close.
    for (const Case& c : {Case{0, "ConsentUIPanel", "ConsentUIPanel.OnAcceptClick", "DailyRewardPanel"},
                          Case{4, "DailyRewardPanel", "DailyRewardPanel.Close", "ConsentUIPanel"}}) {
        SCOPED_TRACE(c.first);
        options.isInEea = true;
        Game().Platform().region.answerSeconds = static_cast<float>(c.regionAnswer);
        // The first case ends by accepting, so without these resets the second would find consent
        // given and never ask.
        Game().Platform().attribution.isConsentGranted = false;
        SetPref("consent_granted", 0);
        SetPref("f_t", 1);
        StartAtWave(5);
        // In the second case this waits 6 seconds, 2 beyond the region answer, which shows that
        // the consent panel does not open over the daily reward.
        Game().Wait(c.regionAnswer + 2);
        EXPECT_TRUE(Game().CanTap(c.firstButton));
        EXPECT_FALSE(Game().IsShown(c.second));

        Press(c.firstButton);
        Game().Until(c.second, 2);
        EXPECT_FALSE(Game().IsShown(c.first));
        Game().Quit();
    }
}

TEST(CountryCodeCategoryTest, FindsTheContinentOfACodeInEitherCase)
{
    const Json json =
        Json::Object({{"asia", Json::Object({{"tw", "Taiwan"}})}, {"europe", Json::Object({{"fr", "France"}})}});
    CountryCodeCategory countries;
    countries.GenerateFromJson(&json);
    EXPECT_EQ(countries.GetContinentOfCountryCode("FR"), "europe");
    // An unknown code gives an empty result, not an error, and so does an empty code.
    EXPECT_EQ(countries.GetContinentOfCountryCode("zz"), "");
    EXPECT_EQ(countries.GetContinentOfCountryCode(""), "");
}

} // namespace
} // namespace Pellmark
