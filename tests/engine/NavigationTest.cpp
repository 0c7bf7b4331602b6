/*
 * Lets agents walk on a flat field of 8 by 13 and checks where they end up, how close they come to
 * each other and how often they arrive. Agents made by AgentAt share one arrivals counter.
 * Building the navigation again replaces the obstacles while agents are on their way, and they
 * must adapt.
 */
#include "engine/navigation/Navigation.h"

#include "engine/tween/Tween.h"
#include "support/WorldTest.h"

namespace Vantor::Engine {
namespace {

class NavigationTest : public WorldTest {
protected:
    NavigationTest() { World::Use<Navigation>().Build({Field}); }

    NavAgent& AgentAt(float x, float z)
    {
        Entity& entity = Entity::Create("Agent");
        entity.SetPosition({x, 0, z});
        auto& agent = entity.Add<NavAgent>();
        agent.maxSpeed = 1.5f;
        agent.onDestinationReached.Add([this] { ++arrivals; });
        return agent;
    }

    // Drops the height, so the y of the result is the z of the world.
    static Vec2 PlaceOf(const NavAgent& agent) { return OnGround(agent.GetEntity().Position()); }
    static float Distance(const NavAgent& agent, Vec2 point) { return glm::distance(PlaceOf(agent), point); }

    const Rect Field{{-4, -6.5f}, {4, 6.5f}};
    int arrivals = 0;
};

TEST_F(NavigationTest, WalksRoundAnObstacleThatAppearsOnItsWayAndArrivesOnceAtTheWall)
{
    NavAgent& agent = AgentAt(0, -5);
    // The target lies beyond the field's edge at z = 6.5; the agent should stop near 6.3, a little
    // inside it.
    agent.SetDestination({0, 1, 6.8f});
    Wait(1);
    // The rock appears across the straight path after the agent has set out. It is checked after
    // each step, because cutting a corner would not show in the final position.
    const Rect rock{{-2, -1}, {2, 1}};
    World::Use<Navigation>().Build({Field, {rock}});
    for (int i = 0; i < 600; ++i) {
        Step();
        ASSERT_FALSE(rock.Contains(PlaceOf(agent)));
    }
    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(Distance(agent, {0, 6.3f}), 0.15f);
    EXPECT_GT(agent.GetEntity().Forward().z, 0.8f);
}

TEST_F(NavigationTest, WaitsWhileItMayNotSearchOrMoveAndGoesOnFromWhereItIsCarried)
{
    NavAgent& agent = AgentAt(0, 0);
    agent.canSearch = false;
    agent.SetDestination({0, 0, 5});
    Wait(0.5f);
    agent.canSearch = true;
    agent.canMove = false;
    Wait(0.5f);
    EXPECT_EQ(PlaceOf(agent), Vec2(0));

    // Carries the agent one unit past the field's edge while it may not move by itself. Two steps
    // after it is released it must still be near that spot; being snapped to the edge would shift
    // it by a whole unit.
    Tweens::MoveTo(agent.GetEntity(), {3, 0, -7.5f}, 0.5f);
    Wait(0.6f);
    agent.canMove = true;
    Step(2);
    EXPECT_LT(Distance(agent, {3, -7.5f}), 0.06f) << "it walks back onto the field rather than jumping there";
    // About 12.9 units remain, which take some 8.6 seconds at 1.5 units a second.
    Wait(10);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(NavigationTest, FindsItsWayOutOfAPocketOfStandingAgentsWithoutShovingThem)
{
    std::vector<std::pair<NavAgent*, Vec2>> wall;
    // The five stand in a shallow bowl that opens towards the walker, so the direct way leads into
    // it and it has to turn aside.
    for (const Vec2 place : {Vec2(-0.9f, -0.2f), Vec2(-0.45f, 0), Vec2(0, 0.1f), Vec2(0.45f, 0), Vec2(0.9f, -0.2f)})
        wall.emplace_back(&AgentAt(place.x, place.y), place);
    AgentAt(0.1f, -2).SetDestination({0, 0, 2});
    Wait(8);
    EXPECT_EQ(arrivals, 1);
    for (const auto& [agent, place] : wall)
        EXPECT_EQ(PlaceOf(*agent), place);
}

TEST_F(NavigationTest, StopsAtWhoeverStandsOnItsDestinationUnlessOneOfThemFlies)
{
    AgentAt(0, 0);
    NavAgent& walker = AgentAt(0, -2);
    NavAgent& flyer = AgentAt(0, -2);
    flyer.altitude = 3;
    walker.SetDestination(Vec3(0));
    flyer.SetDestination(Vec3(0));
    Wait(3);
    EXPECT_EQ(arrivals, 2);
    // The walker stops 0.4 short of the one standing there and still counts as arrived. The flyer,
    // three units up, is not blocked and goes right to the point.
    EXPECT_NEAR(Distance(walker, Vec2(0)), 0.4f, 0.08f);
    EXPECT_LT(Distance(flyer, Vec2(0)), 0.11f);
}

TEST_F(NavigationTest, TwoBandsThatStartInAHeapSpreadOutAndPassThroughEachOther)
{
    std::vector<NavAgent*> agents(40);
    // Two heaps of twenty, each on a single point, so agents start with no distance between them
    // and no direction in which to part.
    for (std::size_t i = 0; i < agents.size(); ++i)
        agents[i] = &AgentAt(0, i % 2 ? 4 : -4);
    for (int round = 0; round < 24; ++round) {
        for (std::size_t i = 0; i < agents.size(); ++i)
            agents[i]->SetDestination({static_cast<float>(i % 7) - 3, 0, i % 2 ? -6 : 6});
        Wait(0.5f);
        // The first two rounds are left for the heaps to spread. From 1.5 seconds on, each pair is
        // compared once per round.
        for (std::size_t i = 0; round >= 2 && i < agents.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j)
                ASSERT_GT(Distance(*agents[i], PlaceOf(*agents[j])), 0.25f);
        }
    }
    for (std::size_t i = 0; i < agents.size(); ++i)
        EXPECT_GT(PlaceOf(*agents[i]).y * (i % 2 ? -1 : 1), 4);
}

} // namespace
} // namespace Vantor::Engine
