#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Vantor::Engine {

/// An Ogg Vorbis file in memory, ready to play.
struct AudioClip {
    /// Reads the length without decoding anything; a file of another kind is a DataError that names `source`.
    static AudioClip Parse(std::string bytes, std::string source);

    std::string source;
    std::string bytes;
    /// In seconds.
    float length = 0;
};

/// The clips read so far, which stay where they are until the world ends: World::Use<AudioClips>().
class AudioClips {
public:
    /// "click" is audio/click.ogg.
    const AudioClip& Get(std::string_view name);

private:
    std::map<std::string, AudioClip, std::less<>> loaded;
};

} // namespace Vantor::Engine
