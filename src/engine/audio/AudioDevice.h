#pragma once

#include <cstdint>
#include <memory>

namespace Vantor::Engine {

struct AudioClip;

/// The loudspeaker: World::Use<AudioDevice>(). Until it is opened everything works, and nothing is heard.
class AudioDevice {
public:
    /// One playing of a clip. It may be kept after the sound has ended; 0 is none.
    using Voice = std::uint64_t;

    enum class Repeat { Once, Forever };

    AudioDevice();
    ~AudioDevice();

    /// False, with a line in the log, when there is no sound card.
    bool Open();
    /// Holds every sound where it is, as while the window is minimised.
    void SetPaused(bool isPaused);

    /// Long clips are decoded as they play, and only one of those sounds at a time.
    Voice Play(const AudioClip& clip, float volume, Repeat repeat);
    void SetVolume(Voice voice, float volume);
    void Stop(Voice voice);
    /// Whether the sound card is working on it.
    bool IsSounding(Voice voice) const;

private:
    struct Mixer;

    std::unique_ptr<Mixer> mixer;
};

} // namespace Vantor::Engine
