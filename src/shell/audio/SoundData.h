#pragma once

#include "engine/core/Enums.h"
#include "shell/core/Prelude.h"

namespace Vantor::Engine {
class Json;
struct AudioClip;
} // namespace Vantor::Engine

namespace Pellmark {

/// GamePlay and Home are music; the rest are effects.
enum class SoundType { None, Click, Win, GamePlay, Home, ReceiveCard, DailyReward };

constexpr auto EnumNames(SoundType)
{
    return std::array{"None", "Click", "Win", "GamePlay", "Home", "ReceiveCard", "DailyReward"};
}

/// One set of clips, as data/sounds.json lists it.
struct SoundData {
    static SoundData FromJson(const Json& json);

    /// A type that the set lacks is logged and gives null.
    const AudioClip* GetSound(SoundType soundType) const;

    EnumArray<SoundType, const AudioClip*> soundCollection{};
};

} // namespace Pellmark
