#pragma once

#include "engine/navigation/Avoidance.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/WalkableArea.h"
#include "engine/scene/World.h"

#include <memory>
#include <vector>

namespace Vantor::Engine {

/// The walkable area and the crowd of agents on it: World::Use<Navigation>().
///
/// The crowd is put together from Detour's corridors and velocity sampler rather than run by its dtCrowd, which shoves
/// standing agents, overlooks neighbours in a dense throng and steers everyone in every step.
class Navigation : public System {
public:
    Navigation() : System(Phase::Movement) {}

    /// Replaces the walkable area. Until there is one, agents walk in straight lines.
    void Build(const GroundPlan& plan);

private:
    friend class NavAgent;

    struct Member {
        NavAgent* agent = nullptr;
        Body body;
    };

    void Add(NavAgent& agent);
    void Remove(NavAgent& agent) { agents.Remove(agent); }

    void Step(float dt) override;
    void Enlist(NavAgent& agent);
    void PlaceBodies();
    bool IsTurnOf(const NavAgent& agent) const;
    void Plan(NavAgent& agent, Body& body, float dt);
    void Walk(NavAgent& agent, const Body& body, float dt);
    void Stand(NavAgent& agent, const Body& body, float dt);
    static void Place(NavAgent& agent, Vec2 position);
    static void Turn(NavAgent& agent, float dt);

    std::unique_ptr<WalkableArea> area;
    Roster<NavAgent> agents;
    std::vector<Member> members;
    Avoidance avoidance;
    std::uint32_t agentsAdded = 0;
    std::uint32_t steps = 0;
};

} // namespace Vantor::Engine
