/*
 * Checks collision queries, trigger contacts, collider owners and rectangle triggers in a live
 * world. The fixture's helpers spawn entities with colliders; a shot is a small trigger that
 * writes the name of whatever it meets into a shared list, and sphere queries go through one
 * shared buffer. The tests place things, advance the world with Step and compare the list or the
 * query result with what geometry demands. Contacts come in during steps, while queries must also
 * see changes made since the last step.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Random.h"
#include "engine/physics/RectTrigger.h"
#include "support/WorldTest.h"

namespace Vantor::Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

class PhysicsTest : public WorldTest {
protected:
    static Collider& Add(std::string name, Vec3 position, const ColliderSetup& setup)
    {
        Entity& entity = Entity::Create(std::move(name));
        entity.SetPosition(position);
        return entity.Add<Collider>(setup);
    }

    // The box is one unit tall and its centre is raised by half of that, so the collider stands on
    // its position: placed at y 0 it spans 0 to 1.
    static Collider& Unit(std::string name, Vec3 position, int layer = 8)
    {
        return Add(std::move(name), position, {Shape::Box({0.4f, 1, 0.4f}, {0, 0.5f, 0}), layer});
    }

    Collider& Shot(Vec3 position)
    {
        Collider& shot = Add("Shot", position, {.shape = Shape::Sphere(0.05f), .isTrigger = true});
        shot.onTriggerEnter.Add([this](Collider& other) { met.push_back(other.GetEntity().Name()); });
        return shot;
    }

    // At most 15 colliders come back, the size of the buffer. They are copied into a vector
    // because the next query uses the same buffer.
    std::vector<Collider*> Near(Vec3 centre, float radius)
    {
        const auto found = physics.OverlapSphere(centre, radius, MaskOf(8), buffer);
        return {found.begin(), found.end()};
    }

    Physics& physics = World::Use<Physics>();
    std::array<Collider*, 15> buffer{};
    std::vector<std::string> met;
};

TEST_F(PhysicsTest, AQueryFindsTheNearestOnItsLayersAsASearchOfEverythingWould)
{
    Random random(7);
    const auto anywhere = [&random] { return Vec3{random.Range(-5.0f, 5.0f), 0, random.Range(-8.0f, 8.0f)}; };
    std::vector<Collider*> targets{&Add("Castle", {0, 0, 7}, {Shape::Box({6, 3, 2}), 8})};
    for (int i = 0; i < 300; ++i) {
        targets.push_back(&Unit("Target", anywhere()));
        Unit("Friend", anywhere(), 9);
    }
    // The last target now reaches 1 unit sideways instead of 0.2, so a search that went by
    // positions alone would miss it where just its edge touches the sphere.
    targets.back()->GetEntity().SetLocalScale(5);
    Step();

    for (int i = 0; i < 200; ++i) {
        const Shape sphere = Shape::Sphere(random.Range(0.0f, 5.0f), anywhere());
        const auto distance = [&sphere](Collider* target) { return sphere.DistanceTo(target->WorldShape()); };
        // The expectation is worked out without the query: drop the targets out of reach, sort the
        // rest by distance and keep the nearest 15. Friends on layer 9 are not in the list, so a
        // query that returned one would fail.
        std::vector<Collider*> expected = targets;
        std::erase_if(expected, [&](Collider* target) { return distance(target) > 0; });
        std::ranges::sort(expected, {}, distance);
        expected.resize(std::min(expected.size(), buffer.size()));
        ASSERT_THAT(Near(sphere.centre, sphere.radius), UnorderedElementsAreArray(expected));
    }
}

TEST_F(PhysicsTest, ChangesWithinAStepAreSeenAtOnce)
{
    Collider& disabled = Unit("Disabled", Vec3(0));
    Collider& reused = Unit("Reused", {5, 0, 5});
    Collider& turncoat = Unit("Turncoat", Vec3(0), 9);
    Unit("Destroyed", Vec3(0)).GetEntity().Destroy();
    Step();
    disabled.SetEnabled(false);
    reused.SetActive(false);
    reused.SetActive(true);
    reused.GetEntity().SetPosition(Vec3(0));
    turncoat.SetLayer(8);
    // A shot is a trigger, and the expected result leaves it out although it lies on the queried
    // layer.
    Shot(Vec3(0)).SetLayer(8);
    EXPECT_THAT(Near(Vec3(0), 1), UnorderedElementsAre(&reused, &turncoat));
    EXPECT_THAT(Near({5, 0, 5}, 1), IsEmpty());
}

TEST_F(PhysicsTest, ACapsuleReachesAsFarUpAndDownAsItIsTold)
{
    // The capsule reaches 1 down and 3 up. Above starts at y 2.8, 0.4 off the axis and so within
    // the radius of 0.5. Below ends at -1.5, too deep, and would be found if the two reaches were
    // swapped. Beside starts 0.6 off the axis.
    Collider& above = Unit("Above", {0.6f, 2.8f, 0});
    Unit("Below", {0.6f, -2.5f, 0});
    Unit("Beside", {0.8f, 0, 0});
    const auto found = physics.OverlapCapsule(Vec3(0), 1, 3, 0.5f, AllLayers, buffer);
    EXPECT_THAT(std::vector(found.begin(), found.end()), ElementsAre(&above));
}

TEST_F(PhysicsTest, AFastShotMeetsAllOnItsWayInOrderAndOnceEach)
{
    Add("Ground", {0, -0.01f, 0}, {Shape::Box({30, 0.02f, 30})});
    // Far is created before Near, so the expected order can come from the path alone. Missed
    // begins at x 0.1, while the shot, with a radius of 0.05, stays clear of it.
    Unit("Far", {0, 0, 2});
    Unit("Near", {0, 0, 1});
    Unit("Missed", {0.3f, 0, 1.5f});
    Entity& shot = Shot({0, 0.9f, 0}).GetEntity();
    // The second position jumps through Near into Far within one step. The third stays inside Far,
    // which must not be reported again, and the last crosses the thin ground on its way down.
    for (const Vec3 position : {shot.Position(), Vec3(0, 0.5f, 2), Vec3(0, 0.45f, 2.1f), Vec3(0, -3, 9)}) {
        shot.SetPosition(position);
        Step();
    }
    EXPECT_THAT(met, ElementsAre("Near", "Far", "Ground"));
}

TEST_F(PhysicsTest, AShotReusedInsideItsOwnContactStartsAfresh)
{
    Unit("First", Vec3(0));
    Unit("Second", Vec3(0));
    Unit("Between", {0, 0, 2});
    Collider& shot = Shot({0, 0.5f, 0});
    // The shot starts inside both First and Second. Once the first contact has restarted it at z
    // 4, Second must no longer be reported, nor Between, which lies on the line from the old place
    // to the new.
    shot.onTriggerEnter.Add([&shot](Collider&) {
        shot.SetActive(false);
        shot.SetActive(true);
        shot.GetEntity().SetPosition({0, 0.5f, 4});
    });
    Step(3);
    EXPECT_THAT(met, ElementsAre("First"));
}

TEST_F(PhysicsTest, AColliderGivesItsOwnerUnderEachRole)
{
    struct Health {
        int points = 1;
    };
    struct Armour {
        int points = 2;
    };
    struct Knight : Health, Armour {
    } knight;

    Collider& body = Unit("Knight", Vec3(0));
    // Armour is the second base of Knight, so its address differs from the knight's own. Reading 2
    // points proves that the pointer was adjusted; Health was not named here and therefore gives
    // null.
    body.SetOwner<Knight, Armour>(knight);
    EXPECT_EQ(body.Owner<Knight>(), &knight);
    EXPECT_EQ(body.Owner<Armour>()->points, 2);
    EXPECT_EQ(body.Owner<Health>(), nullptr);
}

TEST_F(PhysicsTest, ARectTriggerReportsEnteringAndLeavingNestedZones)
{
    float x = 0;
    auto& arrow = Entity::Create("Arrow").Add<RectTrigger>([&x] { return Rect{{x - 1, 0}, {x + 1, 1}}; });
    arrow.Watch(Entity::Create("Wide"), [] { return Rect{{-20, 0}, {20, 1}}; });
    arrow.Watch(Entity::Create("Narrow"), [] { return Rect{{-5, 0}, {5, 1}}; });
    arrow.onEnter.Add([this](Entity& zone) { met.push_back("+" + zone.Name()); });
    arrow.onExit.Add([this](Entity& zone) { met.push_back("-" + zone.Name()); });
    // The arrow reaches 1 to each side of x. At 10 it is inside Wide, at 0 and 1 also inside
    // Narrow, which is reported once, and at -10 it has left Narrow but not Wide.
    for (const float place : {30.0f, 10.0f, 0.0f, 1.0f, -10.0f}) {
        x = place;
        Step();
    }
    EXPECT_THAT(met, ElementsAre("+Wide", "+Narrow", "-Narrow"));
}

} // namespace
} // namespace Vantor::Engine
