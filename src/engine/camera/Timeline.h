#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vantor::Engine {

class Json;

/// A camera run: named tracks, each of which switches one virtual camera on for some spans of time.
struct Timeline {
    struct Shot {
        static Shot FromJson(const Json& json);

        float End() const { return start + duration; }

        float start = 0;
        float duration = 0;
        /// How far the camera glides during the shot, along its own axes: +Z is towards what it looks at.
        Vec3 move{0};
    };

    struct Track {
        std::string name;
        std::vector<Shot> shots;
    };

    /// One of data/timelines.json.
    static Timeline Load(std::string_view name);
    static Timeline FromJson(const Json& json);

    float Length() const;

    std::vector<Track> tracks;
};

} // namespace Vantor::Engine
