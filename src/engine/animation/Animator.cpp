/*
 * Runs a state graph over a model's clips. Enabled animators sit in the Player's roster, and its
 * step calls Advance(), which takes at most one transition, lets a fade run down and then moves
 * the clip's time on, firing the events it passes. State changes go through Enter(), which resets
 * the pose, the next event and the end flag together. Listeners may call back into the animator
 * while events fire, so PlayFor() and FireDueEvents() stop as soon as the state was entered anew.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/Entity.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Vantor::Engine {

/// Steps the running animators.
struct Animator::Player : System {
    Player() : System(Phase::Animation) {}

    void Step(float dt) override
    {
        running.ForEach([dt](Animator& animator) { animator.Advance(dt); });
    }

    /// Steps of the golden ratio spread any number of animators evenly over a cycle.
    float NextStagger() { return lastStagger = std::fmod(lastStagger + 0.618034f, 1.0f); }

    Roster<Animator> running;
    // The first three animators get about 0.618, 0.236 and 0.854.
    float lastStagger = 0;
};

Animator::Animator(Entity& entity, std::string_view model, std::string_view graph)
    : Animator(entity, World::Use<Models>().Get(model), graph)
{
}

Animator::Animator(Entity& entity, const Model& model, std::string_view graph)
    : Animator(entity, model, World::Use<AnimatorGraphs>().Get(graph))
{
}

Animator::Animator(Entity& entity, const Model& model, const AnimatorGraph& graph)
    : Component(entity), model(model), graph(graph), stagger(World::Use<Player>().NextStagger())
{
    // clips[i] belongs to graph.states[i]. Enter() reads this list, so it has to be filled before
    // Reset() enters state 0, which the graph must have.
    clips.reserve(graph.states.size());
    for (const AnimatorGraph::State& each : graph.states) {
        if (!clips.emplace_back(model.FindClip(each.clip)))
            throw DataError(fmt::format("{}: expected a clip named \"{}\"", model.source, each.clip));
    }
    Reset();
}

void Animator::OnEnable()
{
    World::Use<Player>().running.Add(*this);
}

void Animator::OnDisable()
{
    World::Use<Player>().running.Remove(*this);
}

void Animator::OnDeactivate()
{
    Reset();
}

void Animator::Reset()
{
    flags = 0;
    // One is normal speed, so a state with a speed parameter plays normally until somebody sets
    // it.
    floats.fill(1);
    Enter(0, 0);
}

void Animator::SetBool(NameId parameter, bool value)
{
    if (const auto index = graph.FindParameter(parameter))
        flags = value ? flags | (1u << *index) : flags & ~(1u << *index);
}

bool Animator::GetBool(NameId parameter) const
{
    const auto index = graph.FindParameter(parameter);
    return index && (flags >> *index & 1);
}

void Animator::SetFloat(NameId parameter, float value)
{
    if (const auto index = graph.FindParameter(parameter))
        floats[*index] = value;
}

float Animator::GetFloat(NameId parameter) const
{
    const auto index = graph.FindParameter(parameter);
    return index ? floats[*index] : 1;
}

void Animator::Play(NameId stateName)
{
    if (const auto index = graph.FindState(stateName))
        Enter(*index, 0);
}

std::optional<float> Animator::ClipLength(std::string_view clip) const
{
    const Clip* found = model.FindClip(clip);
    return found ? std::optional(found->length) : std::nullopt;
}

Vec3 Animator::NodePosition(std::string_view node) const
{
    const auto index = model.FindNode(node);
    if (!index)
        return GetEntity().Position();
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): sampling fills one for each of the model's nodes
    std::array<Mat4, Model::MaxAnimatedNodes> matrices;
    SampleNodes(matrices);
    return GetEntity().ToWorld(matrices[*index][3]);
}

void Animator::Advance(float dt)
{
    // Comes first, so a new state already plays in this step, at its own speed. A clip end reached
    // below is seen by the transitions one step later.
    TakeTransition();
    if (pose.fadingWeight > 0) {
        // Fading follows dt, not the state's speed: a fade of 0.25 seconds gives a fadeRate of 4,
        // so a step of 0.05 takes off 0.2.
        pose.fadingWeight = std::max(pose.fadingWeight - fadeRate * dt, 0.0f);
        if (pose.fadingWeight == 0)
            pose.fading = {};
    }

    const auto speedParameter = graph.states[state].speedParameter;
    const float seconds = dt * (speedParameter ? floats[*speedParameter] : 1);
    // A speed of zero or less holds the clip still. Infinite seconds would keep a looping clip in
    // PlayFor() forever.
    if (seconds > 0 && std::isfinite(seconds))
        PlayFor(seconds);
}

void Animator::TakeTransition()
{
    // The order of the transitions is their priority, as the first match wins. With whenSet 0b001
    // and whenClear 0b010, flags of 0b101 match and 0b011 do not.
    for (const AnimatorGraph::Transition& transition : graph.transitions) {
        if ((transition.from >> state & 1) &&
            (flags & (transition.whenSet | transition.whenClear)) == transition.whenSet &&
            (hasReachedEnd || !transition.waitsForClipEnd)) {
            // Uses up the triggers that this transition asked for; bools and other triggers stay
            // set.
            flags &= ~(transition.whenSet & graph.triggers);
            Enter(transition.to, transition.fade);
            return;
        }
    }
}

void Animator::Enter(std::size_t newState, float fadeTime)
{
    const Clip& clip = *clips[newState];
    const ClipMoment start{&clip, graph.states[newState].isStaggered ? stagger * clip.length : 0};
    if (fadeTime > 0) {
        // A fade that is cut short goes on from whichever of its two poses shows more.
        pose = {start, pose.fadingWeight > 0.5f ? pose.fading : pose.current, 1};
        fadeRate = 1 / fadeTime;
    } else {
        pose = {start};
    }
    state = newState;
    // The search needs events sorted by time. A staggered start at 0.4 with events at 0.1 and 0.5
    // skips the first.
    nextEvent = static_cast<std::size_t>(std::ranges::lower_bound(clip.events, start.time, {}, &ClipEvent::time) -
                                         clip.events.begin());
    hasReachedEnd = false;
    // Also counts entering the same state again, which comparing state numbers would miss.
    ++entries;
}

void Animator::PlayFor(float seconds)
{
    const float length = pose.current.clip->length;
    float& time = pose.current.time;
    // In a looping clip of length 1 at time 0.9, 0.3 seconds fire the events up to 1, wrap with
    // 0.2 left and end at 0.2. A long step may go round several times.
    while (true) {
        const float toEnd = length - time;
        time = seconds < toEnd ? time + seconds : length;
        if (!FireDueEvents() || seconds < toEnd)
            return;
        // Stays set through later rounds until Enter() clears it, so a transition that waits for
        // the clip's end may also follow in a later round.
        hasReachedEnd = true;
        if (!graph.states[state].loops)
            return;
        seconds -= toEnd;
        time = 0;
        nextEvent = 0;
    }
}

/// False when a listener has stopped this animator or sent it elsewhere.
bool Animator::FireDueEvents()
{
    const std::vector<ClipEvent>& events = pose.current.clip->events;
    const std::uint32_t entry = entries;
    while (nextEvent < events.size() && events[nextEvent].time <= pose.current.time + GameTime::Tolerance) {
        // nextEvent moves on before the listener runs, so the index that Enter() sets from within
        // a listener is left as it is.
        onClipEvent(events[nextEvent++].name);
        if (entries != entry || !IsRunning())
            return false;
    }
    return true;
}

} // namespace Vantor::Engine
