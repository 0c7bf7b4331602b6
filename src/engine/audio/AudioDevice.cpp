/*
 * Plays clips through SDL_mixer and gives each playing a number, by which callers later change its
 * volume, stop it or ask about it. Clips of up to eight seconds become effects on one of sixteen
 * channels, and longer ones take turns on the single music stream. Loaded sounds and the voice on
 * each channel are kept in Mixer, which exists only once Open has succeeded; before that Play
 * returns 0 and the other calls have no effect.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

namespace Vantor::Engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
constexpr int EffectChannels = 16;
/// The mixer has one stream beside its channels; here it counts as the last channel.
constexpr int StreamChannel = EffectChannels;
constexpr float LongestEffect = 8;

int MixerVolume(float volume)
{
    // The mixer counts in whole steps up to 128: 0.3 becomes 38, and anything above 1 becomes 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

/// The mixer's form of a clip, made on first use.
template <class Sound, class Load>
Sound* Loaded(std::map<const AudioClip*, Sound*>& cache, const AudioClip& clip, Load load)
{
    if (const auto found = cache.find(&clip); found != cache.end())
        return found->second;
    // The reader points at the clip's own bytes instead of copying them, so the clip must outlive
    // a stream made from it.
    Sound* sound = load(SDL_RWFromConstMem(clip.bytes.data(), static_cast<int>(clip.bytes.size())), SDL_TRUE);
    if (!sound)
        throw DataError(fmt::format("{}: expected Ogg Vorbis sound ({})", clip.source, Mix_GetError()));
    return cache[&clip] = sound;
}

} // namespace

/// An open sound card and what has been loaded for it.
struct AudioDevice::Mixer {
    ~Mixer()
    {
        // Sounds are halted before they are freed, and freed while the device is still open.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (const auto& [clip, effect] : effects)
            Mix_FreeChunk(effect);
        for (const auto& [clip, stream] : streams)
            Mix_FreeMusic(stream);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// A free channel, or else the one that has played longest.
    int TakeEffectChannel() const
    {
        const int free = Mix_GroupAvailable(-1);
        // The oldest is -1 when nothing plays, and the maximum keeps that a valid index.
        return free >= 0 ? free : std::max(Mix_GroupOldest(-1), 0);
    }

    std::map<const AudioClip*, Mix_Chunk*> effects;
    std::map<const AudioClip*, Mix_Music*> streams;
    std::array<Voice, EffectChannels + 1> voiceOfChannel{};
    Voice lastVoice = 0;
    bool isPaused = false;

    std::optional<int> ChannelOf(Voice voice) const
    {
        const auto found = std::ranges::find(voiceOfChannel, voice);
        // Unused channels hold 0, so voice 0 would match one of them. A voice whose channel has
        // been taken over is not found, so an old number cannot touch the newer sound.
        if (voice == 0 || found == voiceOfChannel.end())
            return std::nullopt;
        return static_cast<int>(found - voiceOfChannel.begin());
    }
};

AudioDevice::AudioDevice()
{
    World::Use<AudioClips>(); // Made first, so that the clips outlive the streams that read them.
}

AudioDevice::~AudioDevice() = default;

bool AudioDevice::Open()
{
    if (mixer)
        return true;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver || Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferSamples) != 0) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        // Undoes the initialisation when only the device failed to open. The mixer stays empty, so
        // Open can be tried again.
        if (hasDriver)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(EffectChannels);
    mixer = std::make_unique<Mixer>();
    return true;
}

void AudioDevice::SetPaused(bool isPaused)
{
    if (!mixer)
        return;
    mixer->isPaused = isPaused;
    if (isPaused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

AudioDevice::Voice AudioDevice::Play(const AudioClip& clip, float volume, Repeat repeat)
{
    if (!mixer)
        return 0;
    const int channel = clip.length > LongestEffect ? StreamChannel : mixer->TakeEffectChannel();
    // Counting starts at 1, which leaves 0 free to mean none.
    const Voice voice = mixer->voiceOfChannel[static_cast<std::size_t>(channel)] = ++mixer->lastVoice;
    SetVolume(voice, volume);

    const int loops = repeat == Repeat::Forever ? -1 : 0;
    if (channel == StreamChannel)
        Mix_PlayMusic(Loaded(mixer->streams, clip, Mix_LoadMUS_RW), loops);
    else
        Mix_PlayChannel(channel, Loaded(mixer->effects, clip, Mix_LoadWAV_RW), loops);
    // Pausing reaches only what is already playing, so a sound started during a pause has to be
    // held here.
    SetPaused(mixer->isPaused);
    return voice;
}

void AudioDevice::SetVolume(Voice voice, float volume)
{
    if (const auto channel = mixer ? mixer->ChannelOf(voice) : std::nullopt)
        *channel == StreamChannel ? Mix_VolumeMusic(MixerVolume(volume)) : Mix_Volume(*channel, MixerVolume(volume));
}

void AudioDevice::Stop(Voice voice)
{
    if (const auto channel = mixer ? mixer->ChannelOf(voice) : std::nullopt)
        *channel == StreamChannel ? Mix_HaltMusic() : Mix_HaltChannel(*channel);
}

bool AudioDevice::IsSounding(Voice voice) const
{
    const auto channel = mixer ? mixer->ChannelOf(voice) : std::nullopt;
    // A channel keeps its voice after the sound has ended, so the mixer is asked too. It counts a
    // paused sound as playing.
    return channel && (*channel == StreamChannel ? Mix_PlayingMusic() : Mix_Playing(*channel)) != 0;
}

} // namespace Vantor::Engine
