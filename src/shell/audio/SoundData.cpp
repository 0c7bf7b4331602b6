#include "shell/audio/SoundData.h"

#include "engine/assets/Json.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Pellmark {

SoundData SoundData::FromJson(const Json& json)
{
    SoundData set;
    for (const auto& [name, clip] : json.Members()) {
        const std::optional<SoundType> type = EnumFromName<SoundType>(name);
        clip.Expect(type.has_value(), "the name of a sound type as its key");
        set.soundCollection[*type] = &World::Use<AudioClips>().Get(clip.Get<std::string>());
    }
    return set;
}

const AudioClip* SoundData::GetSound(SoundType soundType) const
{
    const AudioClip* const clip = soundCollection[soundType];
    if (!clip)
        Log::Error("SoundCollection does not have {}", NameOf(soundType));
    return clip;
}

} // namespace Pellmark
