/*
 * Checks playback at two levels: an AudioSource, whose playing state follows game time even
 * without a sound device, and the AudioDevice itself, whose voices are started and stopped by
 * handle. Clips come from the shared AudioClips store by name.
 */
#include "engine/audio/AudioSource.h"
#include "support/WorldTest.h"

#include <cstdlib>

namespace Vantor::Engine {
namespace {

class AudioTest : public WorldTest {
protected:
    static const AudioClip& ClipNamed(std::string_view name) { return World::Use<AudioClips>().Get(name); }

    AudioSource& source = Entity::Create("Speaker").Add<AudioSource>();
};

TEST_F(AudioTest, WithoutADeviceAClipPlaysForItsLength)
{
    source.clip = &ClipNamed("home");
    EXPECT_GT(source.clip->length, 30);
    source.Play();
    // The two waits bracket the end of the clip: still playing 0.1 seconds before it, finished 0.1
    // seconds after.
    Wait(source.clip->length - 0.1f);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ADisabledSourceIsSilentAndTakesUpItsLoopAgain)
{
    source.clip = &ClipNamed("click");
    source.loop = true;
    source.Play();
    source.SetEnabled(false);
    // A one-shot on a disabled source must not make it sound, while the loop started earlier is
    // remembered and resumes on enabling.
    source.PlayOneShot(ClipNamed("win"));
    EXPECT_FALSE(source.IsPlaying());
    source.SetEnabled(true);
    Wait(5);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, TheDevicePlaysEffectsOverMusicAndAnOldVoiceCannotStopANewOne)
{
    // Must come before the device opens, since SDL reads the variable when it starts audio. The
    // dummy driver needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDevice& device = World::Use<AudioDevice>();
    ASSERT_TRUE(device.Open());
    const auto play = [&device](std::string_view name) {
        return device.Play(ClipNamed(name), 0.5f, AudioDevice::Repeat::Forever);
    };
    const AudioDevice::Voice home = play("home");
    const AudioDevice::Voice battle = play("battle");
    const AudioDevice::Voice click = play("click");
    // The handle of the earlier piece is used after another has started; it must not silence the
    // later one. The clips repeat forever, so none can end by itself and blur the result.
    device.Stop(home);
    EXPECT_TRUE(device.IsSounding(battle));
    device.Stop(battle);
    EXPECT_FALSE(device.IsSounding(battle));
    EXPECT_TRUE(device.IsSounding(click));
}

TEST_F(AudioTest, AFileOfAnotherKindIsADataError)
{
    for (const std::string& bytes : {std::string(), std::string("RIFF"), ClipNamed("click").bytes.substr(0, 40)})
        EXPECT_THROW(AudioClip::Parse(bytes, "bad.ogg"), DataError);
}

} // namespace
} // namespace Vantor::Engine
