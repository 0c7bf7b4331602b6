/*
 * Records the order in which a state machine enters and leaves its actions, even when an action
 * changes the state or drops the machine, and the order in which a tick manager updates its
 * objects. Both halves write letters into a string: a `Note` marks entry with "+" and exit with
 * "-", while a `Unit` writes its bare letter once per update.
 */
#include "framework/fsm/FSM.h"
#include "framework/tick/TickManager.h"
#include "framework/tick/TickableBehaviour.h"
#include "support/WorldTest.h"

namespace Vantor::Core::Runtime {
namespace {

using testing::ElementsAre;

struct Note : FSMAction {
    Note(FSMState& state, std::string& trace, char name) : FSMAction(state), trace(trace), name(name) {}

    void OnEnter() override
    {
        trace += {'+', name};
        if (onEnter)
            onEnter();
    }
    void OnExit() override { trace += {'-', name}; }

    std::string& trace;
    char name;
    std::function<void()> onEnter;
};

class FsmTest : public WorldTest {
protected:
    // Runs after the members below are initialised, so both states already exist. Event 9 leads
    // from state 1 to state 2.
    FsmTest() { first.AddTransition(9, second); }

    std::string trace;
    std::shared_ptr<FSM> fsm = FSM::Create("test");
    FSMState& first = *fsm->AddState(1);
    FSMState& second = *fsm->AddState(2);
    Note& a = first.Add<Note>(trace, 'a');
    Note& b = first.Add<Note>(trace, 'b');
    Note& z = second.Add<Note>(trace, 'z');
};

TEST_F(FsmTest, AnActionThatChangesTheStateEndsItsRun)
{
    // The event is sent before b has been entered. The rest of the entry run is given up, yet b
    // still gets its exit along with a, and only then is z entered.
    a.onEnter = [&] { first.SendEvent(9); };
    fsm->Start(1);
    EXPECT_EQ(trace, "+a-a-b+z");
    EXPECT_EQ(fsm->GetCurrentState(), 2);
    EXPECT_EQ(fsm->GetPreviousState(), 1);
}

TEST_F(FsmTest, StaysWholeWhenDroppedInsideItsOwnCall)
{
    const std::weak_ptr<FSM> watched = fsm;
    // This drops the last owning pointer in the middle of `Start`. That b is still entered shows
    // that the machine lives until the call returns, and the weak pointer shows that nothing keeps
    // it longer.
    a.onEnter = [&] { fsm.reset(); };
    fsm->Start(1);
    EXPECT_EQ(trace, "+a+b");
    EXPECT_TRUE(watched.expired());
}

TEST_F(FsmTest, RefusalsAreLoggedAndChangeNothing)
{
    fsm->Start(1);
    EXPECT_EQ(fsm->AddState(1), nullptr);
    fsm->Start(3);
    fsm->SendEvent(4);
    // The state already holds two Notes, a and b, so it is the same object that is refused here,
    // not a second one of its type.
    first.AddAction(a);
    first.AddTransition(9, first);
    EXPECT_EQ(fsm->GetCurrentState(), 1);
    EXPECT_EQ(fsm->ResolveTransition(9), &second);
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre("The FSM already contains: 1", "The FSM doesn't contain: 3",
                            "The current state has no transition for event 4", "This state already contains Note"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("state 1 already contains transition for 9"));
}

struct Unit : TickableBehaviour {
    Unit(Entity& entity, std::string& trace, char name) : TickableBehaviour(entity), trace(trace), name(name) {}

    void OnTickableUpdated(float) override
    {
        trace += name;
        if (dies)
            SetActive(false);
    }

    std::string& trace;
    char name;
    bool dies = false;
};

// Adds no behaviour; a distinct type is enough to make a second group.
struct Shot : Unit {
    using Unit::Unit;
};

using TickTest = WorldTest;

TEST_F(TickTest, GroupsByKindAndARemovalSkipsTheNextOfItsKind)
{
    Entity::Create("ticks").Add<TickManager>();
    std::string trace;
    Unit& a = Entity::Create("a").Add<Unit>(trace, 'a');
    Entity::Create("x").Add<Shot>(trace, 'x');
    Entity::Create("b").Add<Unit>(trace, 'b');
    Unit& c = Entity::Create("c").Add<Unit>(trace, 'c');
    const auto tick = [&] {
        Step();
        return std::exchange(trace, {});
    };

    // x was added second but runs last, because objects are updated kind by kind.
    EXPECT_EQ(tick(), "abcx");
    // a switches itself off during its own update. b takes its place in the order and is passed
    // over for this tick, while x, of another kind, is unaffected.
    a.dies = true;
    EXPECT_EQ(tick(), "acx");
    // a rejoins at the end, behind b. c is removed between ticks, so nobody is skipped this time.
    a.SetActive(true);
    c.SetActive(false);
    EXPECT_EQ(tick(), "bax");
}

} // namespace
} // namespace Vantor::Core::Runtime
