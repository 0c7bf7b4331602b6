#pragma once

#include "engine/camera/Timeline.h"
#include "engine/camera/VirtualCamera.h"

#include <map>
#include <optional>
#include <string>

namespace Vantor::Engine {

/// Plays a timeline on the virtual cameras bound to its tracks, and holds its last moment until it is stopped.
class TimelinePlayer : public Component {
public:
    using Component::Component;

    /// Stops what is playing. An empty timeline clears the player. Bindings stay.
    void SetTimeline(Timeline newTimeline);
    /// A track with no camera, or with a destroyed one, is passed over.
    void Bind(const std::string& track, VirtualCamera& camera);

    /// From the beginning.
    void Play();
    /// Switches off the cameras of its tracks and puts back those it has moved.
    void Stop();
    bool IsPlaying() const { return time && *time < timeline.Length(); }

private:
    struct Binding {
        Handle<VirtualCamera> camera;
        /// Where the camera stood before the run; empty while the run has not touched it.
        std::optional<Vec3> origin;
    };

    void OnUpdate(float dt) override;
    void Apply();
    void Apply(const Timeline::Track& track, Binding& binding) const;
    static void Release(Binding& binding);

    Timeline timeline;
    std::map<std::string, Binding> bindings;
    /// Empty while stopped.
    std::optional<float> time;
};

} // namespace Vantor::Engine
