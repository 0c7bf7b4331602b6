/*
 * Checks the sound switches, the background music fades and the volume of effects by recording
 * which clips start. Waits are placed around the fade times, so the tests depend on those lengths
 * as well as on the order of clips.
 */
#include "shell/audio/SoundController.h"
#include "shell/data/RemoteConfigManager.h"
#include "support/PlatformTest.h"

#include <filesystem>

namespace Pellmark {
namespace {

using namespace testing;

class SoundTest : public Platform::PlatformTest {
protected:
    SoundTest() { Entity::Create("remote").Add<RemoteConfigManager>(false); }

    SoundController& Start()
    {
        SoundController& sound = Entity::Create("sound").Add<SoundController>();
        // One list serves both sources, so it shows effects and music in the order they started,
        // by file name without extension.
        for (AudioSource* source : {&sound.soundSource, &sound.musicSource})
            source->onStarted.Add(
                [this](const AudioClip& clip) { played.push_back(std::filesystem::path(clip.source).stem()); });
        return sound;
    }

    std::vector<std::string> played;
};

TEST_F(SoundTest, TheSwitchesAreOnAtFirstAreStoredAndSilence)
{
    // Music is stored as off before the controller starts, while sound and vibration have no
    // stored value and so come up on.
    platform.preferences.SetInt("music", 0);
    SoundController& sound = Start();
    EXPECT_TRUE(sound.IsVibrationOn());
    PlayClick();
    sound.PlayOneShot(SoundType::Home);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("SoundCollection does not have Home"));

    // From here neither source may start a clip, which leaves the first click as the sole entry.
    sound.SetSoundOn(false);
    PlayClick();
    sound.ChangeBackgroundMusic(SoundType::Home, 0.3f);
    Wait(3);
    EXPECT_THAT(played, ElementsAre("click"));
    EXPECT_EQ(platform.preferences.GetInt("sound", 1), 0);
}

TEST_F(SoundTest, MusicChangesAtTheBottomOfAFadeAndComesBackAfterAPiece)
{
    RemoteConfigManager::Instance->IsChina = true;
    SoundController& sound = Start();
    sound.ChangeBackgroundMusic(SoundType::Home, 0.8f);
    // The new clip starts when the fade-out ends: nothing has begun at 0.9 seconds, and by 2.1
    // seconds the volume has climbed to the requested 0.8.
    Wait(0.9f);
    EXPECT_THAT(played, IsEmpty());
    Wait(1.2f);
    EXPECT_EQ(sound.musicSource.Volume(), 0.8f);

    const AudioClip* const piece = sound.EffectSoundData.GetSound(SoundType::Win);
    sound.PlayMusic(piece);
    // Waits for the whole piece plus the fades. The background music then returns looping, at 0.3
    // and not at the earlier 0.8.
    Wait(piece->length + 2.2f);
    EXPECT_THAT(played, ElementsAre("home_regional", "win", "home_regional"));
    EXPECT_EQ(sound.musicSource.Volume(), 0.3f);
    EXPECT_TRUE(sound.musicSource.loop);
}

TEST_F(SoundTest, AFadedEffectLeavesTheNextAtFullVolume)
{
    SoundController& sound = Start();
    sound.PlayOneShotEffect(SoundType::Win);
    // The effect is caught partway through its fade, to prove that there is a lowered volume for
    // the next click to undo.
    Wait(1.8f);
    EXPECT_NEAR(sound.soundSource.Volume(), 0.65f, 0.02f);
    Wait(2);
    PlayClick();
    Step(2);
    EXPECT_EQ(sound.soundSource.Volume(), 1);
}

} // namespace
} // namespace Pellmark
