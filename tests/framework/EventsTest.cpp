/*
 * Checks who hears an event, in what order, and when a change of subscription takes effect, then
 * that a singleton keeps its first instance. The `Ear` objects append their letters to one shared
 * string, so the order of calls can be read as text, and the fixture's `Raise` returns that string
 * and empties it.
 */
#include "framework/events/EventManager.h"
#include "framework/singleton/Singleton.h"
#include "support/WorldTest.h"

namespace Vantor::Core::Runtime {
namespace {

using testing::ElementsAre;

struct Ping : GameEvent {
    int value = 0;
};
struct LoudPing : Ping {};

struct Ear : Tracked {
    Ear(std::string& heard, char name) : heard(heard), name(name) {}

    void Listen() { EventManager::Instance().AddListener(this, &Ear::OnPing); }
    void Leave() { EventManager::Instance().RemoveListener(this, &Ear::OnPing); }

    void OnPing(const Ping& ping)
    {
        heard += name;
        last = ping.value;
        // The reaction is moved out before it runs, so a nested raise can't repeat it and the call
        // survives the destruction of this object. Nothing may touch a member after `once()`.
        if (const auto once = std::exchange(reaction, {}))
            once();
    }

    std::string& heard;
    char name;
    int last = 0;
    std::function<void()> reaction;
};

class EventBusTest : public WorldTest {
protected:
    std::string Raise()
    {
        EventManager::Instance().Raise(Ping{.value = 7});
        return std::exchange(heard, {});
    }

    std::string heard;
    // The ears keep a reference to `heard`, which is therefore declared first.
    Ear a{heard, 'a'}, b{heard, 'b'}, c{heard, 'c'};
};

TEST_F(EventBusTest, CallsEachHandlerOfTheExactTypeOnceInSubscriptionOrder)
{
    // The second Listen of b neither adds a call nor moves it: the result is "ba". Leaving
    // unsubscribed, as c does, is harmless, and a LoudPing reaches no Ping handler although it
    // derives from Ping.
    for (Ear* ear : {&b, &a, &b})
        ear->Listen();
    c.Leave();
    EventManager::Instance().Raise(LoudPing{});
    EXPECT_EQ(Raise(), "ba");
    EXPECT_EQ(a.last, 7);

    b.Leave();
    EXPECT_EQ(Raise(), "a");
    b.Listen();
    EXPECT_EQ(Raise(), "ab");
}

TEST_F(EventBusTest, ChangesDuringARaiseCountFromTheNextEvenANestedOne)
{
    a.Listen();
    b.Listen();
    // The nested raise uses the new list and reaches only c. The outer one then goes on with the
    // list it began with, so b is still called and c isn't called again: "a", "c", "b".
    a.reaction = [&] {
        a.Leave();
        b.Leave();
        c.Listen();
        EventManager::Instance().Raise(Ping{});
    };
    EXPECT_EQ(Raise(), "acb");
    EXPECT_EQ(Raise(), "c");
}

TEST_F(EventBusTest, ADeadOwnerIsNeverCalledAndDoesNotShadowItsAddress)
{
    std::optional<Ear> mortal(std::in_place, heard, 'x');
    mortal->Listen();
    a.Listen();
    // The new Ear takes the storage of the old one, so both owners have the same address. Only the
    // new one may be called, in its own place after a.
    mortal.emplace(heard, 'y').Listen();
    EXPECT_EQ(Raise(), "ay");

    a.reaction = [&] { mortal.reset(); };
    EXPECT_EQ(Raise(), "a");
    EXPECT_EQ(EventManager::Instance().DelegateLookupCount(), 1u);
}

TEST_F(EventBusTest, KeepsItsOrderThroughHeavyTurnoverAndAFailingHandler)
{
    a.Listen();
    for (int i = 0; i < 100; ++i) {
        b.Leave();
        c.Leave();
        c.Listen();
        b.Listen();
    }
    // The exception leaves `Raise` before the string is emptied, so "ac" is still there when the
    // second raise adds "acb".
    c.reaction = [] { throw std::runtime_error("broken"); };
    EXPECT_THROW(Raise(), std::runtime_error);
    EXPECT_EQ(Raise(), "ac"
                       "acb");
}

struct Keeper : Singleton<Keeper> {
    Keeper(Entity& entity, int& inits) : Singleton(entity), inits(inits) {}
    // Adds 1 only if this object is the registered instance when Init runs, so a copy can't raise
    // the count.
    void Init() override { inits += Instance == this; }

    int& inits;
};

using SingletonTest = WorldTest;

TEST_F(SingletonTest, TheFirstStaysAndACopyRemovesItself)
{
    int inits = 0;
    Keeper& first = Entity::Create("first").Add<Keeper>(inits);
    const Handle<Keeper> copy = &Entity::Create("copy").Add<Keeper>(inits);
    Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(Keeper::Instance.Get(), &first);
    EXPECT_EQ(inits, 1);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(testing::HasSubstr("of type \"Keeper\". Keeping the first.")));

    first.GetEntity().Destroy();
    Step();
    EXPECT_FALSE(Keeper::Instance);
}

} // namespace
} // namespace Vantor::Core::Runtime
