#pragma once

#include "engine/core/NameId.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor::Engine {

class Json;

/// Which clip an animator plays when: states, and the transitions between them. See docs/animators.md.
struct AnimatorGraph {
    static constexpr std::size_t MaxParameters = 16;
    static constexpr std::size_t MaxStates = 32;

    /// One bit for each parameter, or for each state.
    using Bits = std::uint32_t;

    struct State {
        NameId name;
        std::string clip;
        bool loops = false;
        /// Starts somewhere inside its clip, so that a crowd does not move in step.
        bool isStaggered = false;
        /// The number that multiplies its speed.
        std::optional<std::size_t> speedParameter;
    };

    struct Transition {
        Bits from = 0;
        std::size_t to = 0;
        Bits whenSet = 0;
        Bits whenClear = 0;
        bool waitsForClipEnd = false;
        float fade = 0;
    };

    static AnimatorGraph FromJson(const Json& json);

    std::optional<std::size_t> FindParameter(NameId name) const;
    std::optional<std::size_t> FindState(NameId name) const;

    std::vector<NameId> parameters;
    /// The parameters that a transition clears by using them.
    Bits triggers = 0;
    /// An animator starts in the first.
    std::vector<State> states;
    /// The first that holds is taken.
    std::vector<Transition> transitions;
};

/// The graphs of data/animators.json: World::Use<AnimatorGraphs>().
class AnimatorGraphs {
public:
    AnimatorGraphs();

    /// An unknown name is a DataError.
    const AnimatorGraph& Get(std::string_view name) const;

private:
    std::map<std::string, AnimatorGraph, std::less<>> graphs;
};

} // namespace Vantor::Engine
