#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "engine/assets/Model.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace Vantor::Engine {

/// Plays a model's clips as a graph of states directs. A step only moves time on and fires events; the pose is worked
/// out when somebody asks for it.
///
/// Disabled, it holds its pose and is silent. Deactivating its entity puts it back in its first state, with bools and
/// triggers clear and floats at one.
class Animator : public Component {
public:
    /// `Add<Animator>("soldiers/archer_1", "soldier")`. A clip that the graph needs and the model lacks is a DataError.
    Animator(Entity& entity, std::string_view model, std::string_view graph);
    Animator(Entity& entity, const Model& model, std::string_view graph);
    Animator(Entity& entity, const Model& model, const AnimatorGraph& graph);

    /// A parameter that the graph does not have is ignored, and reads as false or one.
    void SetBool(NameId parameter, bool value);
    bool GetBool(NameId parameter) const;
    void SetFloat(NameId parameter, float value);
    float GetFloat(NameId parameter) const;
    /// Stays set until a transition uses it.
    void SetTrigger(NameId parameter) { SetBool(parameter, true); }
    void ResetTrigger(NameId parameter) { SetBool(parameter, false); }

    /// Cuts to the start of a state.
    void Play(NameId stateName);
    bool IsIn(NameId stateName) const { return graph.states[state].name == stateName; }
    /// Back to how it was made.
    void Reset();

    /// In seconds at speed one; empty when the model has no such clip.
    std::optional<float> ClipLength(std::string_view clip) const;

    const Model& GetModel() const { return model; }
    const Pose& CurrentPose() const { return pose; }
    /// Writes every node's matrix, from its own space to the model's.
    void SampleNodes(std::span<Mat4> matrices) const { model.Sample(pose, matrices); }
    /// Where a node is in the world now; the entity's own position when the model has no such node.
    Vec3 NodePosition(std::string_view node) const;

    /// Fires with the event's name each time a clip passes it, however fast the clip runs.
    Signal<std::string_view> onClipEvent;

private:
    friend class Roster<Animator>;
    struct Player;

    void OnEnable() override;
    void OnDisable() override;
    void OnDeactivate() override;

    void Advance(float dt);
    void TakeTransition();
    void Enter(std::size_t newState, float fadeTime);
    void PlayFor(float seconds);
    bool FireDueEvents();

    const Model& model;
    const AnimatorGraph& graph;
    /// The clip of each state.
    std::vector<const Clip*> clips;

    Pose pose;
    std::size_t state = 0;
    std::size_t nextEvent = 0;
    /// Counts entries into states, which tells when a listener has changed the state.
    std::uint32_t entries = 0;
    bool hasReachedEnd = false;
    float fadeRate = 0;
    AnimatorGraph::Bits flags = 0;
    std::array<float, AnimatorGraph::MaxParameters> floats{};
    /// How far into their clips staggered states start, from 0 to 1.
    float stagger;
    std::size_t rosterIndex = 0;
};

} // namespace Vantor::Engine
