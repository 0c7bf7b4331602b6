/*
 * Turns the JSON of animator graphs into tables of states and transitions that refer to each other
 * by index. The constructor of AnimatorGraphs loads the whole asset once and reads each member
 * through FromJson; Get then hands out references into that map. Names are resolved to indices
 * while reading, so an unknown parameter or state stops the load with a DataError at the place in
 * the file. That fixes the order: parameters, then states, then transitions.
 */
#include "engine/animation/AnimatorGraph.h"

#include "engine/assets/Json.h"
#include "engine/core/Errors.h"

#include <fmt/format.h>

#include <algorithm>

namespace Vantor::Engine {
namespace {

constexpr std::string_view File = "data/animators.json";
constexpr float DefaultFade = 0.1f;

enum class ParameterKind { Bool, Float, Trigger };
// The position of a name is the value of its enumerator, so both lists must keep the same order.
constexpr auto EnumNames(ParameterKind)
{
    return std::array{"bool", "float", "trigger"};
}

// Index 2 gives binary 100. The index must stay below 32, the width of Bits, or the shift is
// undefined.
AnimatorGraph::Bits Bit(std::size_t index)
{
    return AnimatorGraph::Bits{1} << index;
}

std::size_t ReadParameter(const AnimatorGraph& graph, const Json& name)
{
    const auto index = graph.FindParameter(NameId(name.Get<std::string>()));
    name.Expect(index.has_value(), "a parameter of this graph");
    return *index;
}

std::size_t ReadStateName(const AnimatorGraph& graph, const Json& name)
{
    const auto index = graph.FindState(NameId(name.Get<std::string>()));
    name.Expect(index.has_value(), "a state of this graph");
    return *index;
}

AnimatorGraph::State ReadState(const AnimatorGraph& graph, const std::string& name, const Json& json)
{
    AnimatorGraph::State state{NameId(name), json.GetOr("clip", name), json.GetOr("loop", false),
                               json.GetOr("stagger", false)};
    // Parameters are already in the graph here, so the name can be looked up.
    if (json.Has("speed"))
        state.speedParameter = ReadParameter(graph, json["speed"]);
    return state;
}

AnimatorGraph::Transition ReadTransition(const AnimatorGraph& graph, const Json& json)
{
    AnimatorGraph::Transition transition{.to = ReadStateName(graph, json["to"]),
                                         .waitsForClipEnd = json.GetOr("atClipEnd", false),
                                         .fade = json.GetOr("fade", DefaultFade)};
    // The source states collapse into one mask: states 0 and 3 give binary 1001.
    for (const Json& state : json["from"].Items())
        transition.from |= Bit(ReadStateName(graph, state));
    if (json.Has("when"))
        transition.whenSet = Bit(ReadParameter(graph, json["when"]));
    if (json.Has("unless"))
        transition.whenClear = Bit(ReadParameter(graph, json["unless"]));
    // A zero mask asks for nothing, so a transition needs a mask or the end of the clip as its
    // condition.
    json.Expect(transition.whenSet || transition.whenClear || transition.waitsForClipEnd, "when, unless or atClipEnd");
    json.Expect(transition.fade >= 0, "a fade that is not negative");
    return transition;
}

template <class List, class Projection>
std::optional<std::size_t> PlaceOf(NameId name, const List& list, Projection nameOf)
{
    const auto found = std::ranges::find(list, name, nameOf);
    if (found == list.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - list.begin());
}

} // namespace

AnimatorGraph AnimatorGraph::FromJson(const Json& json)
{
    AnimatorGraph graph;
    for (const auto& [name, kind] : json["parameters"].Members()) {
        kind.Expect(graph.parameters.size() < MaxParameters, fmt::format("at most {} parameters", MaxParameters));
        // The size before the append is the index of the new parameter: a trigger in third place
        // sets bit 2.
        if (kind.Get<ParameterKind>() == ParameterKind::Trigger)
            graph.triggers |= Bit(graph.parameters.size());
        graph.parameters.emplace_back(name);
    }
    for (const auto& [name, state] : json["states"].Members())
        graph.states.push_back(ReadState(graph, name, state));
    // Checked before any transition is read, because those shift by state index.
    json["states"].Expect(!graph.states.empty() && graph.states.size() <= MaxStates,
                          fmt::format("1 to {} states", MaxStates));
    // File order is kept, since it decides which transition wins.
    for (const Json& transition : json["transitions"].Items())
        graph.transitions.push_back(ReadTransition(graph, transition));
    return graph;
}

std::optional<std::size_t> AnimatorGraph::FindParameter(NameId name) const
{
    return PlaceOf(name, parameters, std::identity());
}

std::optional<std::size_t> AnimatorGraph::FindState(NameId name) const
{
    return PlaceOf(name, states, &State::name);
}

AnimatorGraphs::AnimatorGraphs()
{
    // The temporary document may go before the loop runs: the members share ownership of its tree.
    for (const auto& [name, graph] : Json::Load(File).Members())
        graphs.emplace(name, graph.Get<AnimatorGraph>());
}

const AnimatorGraph& AnimatorGraphs::Get(std::string_view name) const
{
    const auto found = graphs.find(name);
    if (found == graphs.end())
        throw DataError(fmt::format("{}: expected a graph named \"{}\"", File, name));
    return found->second;
}

} // namespace Vantor::Engine
