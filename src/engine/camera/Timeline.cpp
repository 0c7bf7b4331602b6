/*
 * Reads timelines from JSON and rejects a shot that starts before zero or has no positive
 * duration, since playback divides by the duration.
 */
#include "engine/camera/Timeline.h"

#include "engine/assets/Json.h"

#include <algorithm>

namespace Vantor::Engine {

Timeline::Shot Timeline::Shot::FromJson(const Json& json)
{
    const Shot shot{json["start"].Get<float>(), json["duration"].GetPositive<float>(), json.GetOr("move", Vec3(0))};
    json["start"].Expect(shot.start >= 0, "a time that is not negative");
    return shot;
}

Timeline Timeline::Load(std::string_view name)
{
    return Json::Load("data/timelines.json")[name].Get<Timeline>();
}

Timeline Timeline::FromJson(const Json& json)
{
    Timeline timeline;
    for (const auto& [name, shots] : json.Members())
        timeline.tracks.push_back({name, shots.Get<std::vector<Shot>>()});
    return timeline;
}

float Timeline::Length() const
{
    // The latest end, not the sum: shots over 0–4 and 3–5 seconds give 5. Without shots it is 0,
    // and a player never counts as playing.
    float length = 0;
    for (const Track& track : tracks) {
        for (const Shot& shot : track.shots)
            length = std::max(length, shot.End());
    }
    return length;
}

} // namespace Vantor::Engine
