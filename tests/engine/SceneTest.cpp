/*
 * Checks the life of scenes and entities: loading, set-up order, unloading, destruction and
 * reparenting. Witness components write each hook they receive into a journal, which the tests
 * empty and compare. Loads, unloads and destruction take effect during a step, so the tests
 * advance the world before they look at the outcome.
 */
#include "engine/scene/Scenes.h"
#include "support/WorldTest.h"

namespace Vantor::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Journal = std::vector<std::string>;

/// Writes down every hook it gets.
class Witness : public Component {
public:
    Witness(Entity& entity, std::shared_ptr<Journal> journal, int order = 0)
        : Component(entity), journal(std::move(journal)), order(order)
    {
    }

    int SetUpOrder() const override { return order; }

private:
    void Note(const char* hook) { journal->push_back(GetEntity().Name() + " " + hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate(float) override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // Shared, because the fixture's own members are destroyed before its base, and a witness that
    // lives longer must still have a journal to write to.
    std::shared_ptr<Journal> journal;
    int order;
};

class SceneTest : public WorldTest {
protected:
    // Hands over the entries and leaves the journal empty, so each check sees just what happened
    // since the last one.
    Journal Take() { return std::exchange(*journal, {}); }

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    Scenes& scenes = World::Use<Scenes>();
};

TEST_F(SceneTest, AHeldSceneWaitsThenSetsUpInOrder)
{
    scenes.Define("one", {.preload = {[] {}}, .build = [this] {
                              Entity::Create("b").Add<Witness>(journal);
                              Entity::Create("a").Add<Witness>(journal, -1);
                          }});
    const auto load = scenes.Load("one", LoadMode::Single);
    // Holding the load back stops it at ReadyProgress, and build must not have run: the journal is
    // still empty after five steps.
    load->allowActivation = false;
    Step(5);
    EXPECT_EQ(load->Progress(), SceneOperation::ReadyProgress);
    EXPECT_THAT(Take(), ElementsAre());

    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->IsDone());
    // The entity a is built second but has order -1, so it goes first. Each stage runs for both
    // witnesses before the next begins.
    EXPECT_THAT(Take(), ElementsAre("a create", "b create", "a enable", "b enable", "a start", "b start", "a update",
                                    "b update"));
}

TEST_F(SceneTest, UnloadingTakesOnlyWhatBelongsToTheScene)
{
    Handle<Entity> kept, main, map;
    scenes.Define("main", {.build = [&] {
                      main = &Entity::Create("main");
                      kept = &Entity::Create("kept");
                      kept->KeepAcrossScenes();
                  }});
    scenes.Define("map", {.build = [&] { map = &Entity::Create("map"); }});
    scenes.Define("empty", {.build = [] {}});
    scenes.Load("main", LoadMode::Single);
    scenes.Load("map", LoadMode::Additive);
    Step(2);
    const Handle<Entity> loose = &map->CreateChild("loose");
    // Detached from its parent, this entity must survive the unloading of map, but not the single
    // load that replaces main.
    loose->SetParent(nullptr);

    scenes.Unload("map");
    Step();
    EXPECT_TRUE(!map && main && loose);

    scenes.Load("empty", LoadMode::Single);
    Step();
    EXPECT_TRUE(!main && !loose && kept);
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles)
{
    Entity& parent = Entity::Create("parent");
    const Handle<Witness> witness = &parent.CreateChild("child").Add<Witness>(journal);
    Step();
    Take();

    parent.Destroy();
    // A second call in the same frame must change nothing: disable and destroy are each expected
    // once, after a last update.
    parent.Destroy();
    EXPECT_TRUE(witness);
    Step();
    EXPECT_THAT(Take(), ElementsAre("child update", "child disable", "child destroy"));

    // A new component may take over the freed place, yet the old handle must stay empty and not
    // point to the newcomer.
    Entity::Create("heir of the slot").Add<Component>();
    EXPECT_FALSE(witness);
    // The callback turns the error from the empty handle into a log entry, so the test itself goes
    // on.
    Callback<>([&] { witness->SetActive(true); })();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("empty handle")));
}

TEST_F(SceneTest, ReparentingInPlaceKeepsTheWorldPosition)
{
    Entity& parent = Entity::Create("parent");
    parent.SetPosition({1, 2, 3});
    parent.SetRotation(Yaw(90));
    parent.SetLocalScale(2);
    Entity& child = Entity::Create("child");
    child.SetPosition({5, 2, 3});
    child.SetParentInPlace(&parent);

    // The child is 4 away along x. The parent's scale of 2 halves that, and its yaw of 90 degrees
    // turns local z into world x, which gives (0, 0, 2).
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
    EXPECT_LT(glm::distance(Vec3(child.WorldMatrix()[3]), Vec3(5, 2, 3)), 1e-5f);
}

} // namespace
} // namespace Vantor::Engine
