/*
 * Loads models and runs animators on them, checking state changes, clip events and the errors for
 * bad data. The fixture's archer counts its "Hit" events in hits; tests set parameters, let time
 * pass with Step or Wait, and read the state, the pose or that count. Parameters take effect in a
 * later step, not when they are set.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "support/WorldTest.h"

namespace Vantor::Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class AnimationTest : public WorldTest {
protected:
    AnimationTest()
    {
        // The comparison yields 0 or 1, so other events leave the count alone.
        archer.onClipEvent.Add([this](std::string_view event) { hits += event == "Hit"; });
    }

    static Animator& MakeArcher() { return Entity::Create("Archer").Add<Animator>("soldiers/archer_1", "soldier"); }

    Animator& archer = MakeArcher();
    int hits = 0;
};

TEST_F(AnimationTest, EveryModelLoadsAndFitsItsGraph)
{
    const std::map<std::string, std::string> graphs{
        {"soldiers", "soldier"}, {"turrets", "turret"}, {"chests", "chest"}};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Assets::Path("models"))) {
        if (entry.path().extension() != ".glb")
            continue;
        const std::string folder = entry.path().parent_path().filename();
        const Model& model = World::Use<Models>().Get(folder + "/" + entry.path().stem().string());
        // Building the animator is itself the check: it throws if the graph needs a clip that the
        // model lacks. Models in other folders are just loaded.
        if (graphs.contains(folder))
            Entity::Create("Figure").Add<Animator>(model, graphs.at(folder));
        if (const Clip* attack = model.FindClip("Atk")) {
            // One event per attack clip is what makes one blow per cycle.
            EXPECT_EQ(attack->events.size(), 1u) << model.source;
        }
    }
}

TEST_F(AnimationTest, ADamagedModelOrAMissingClipIsADataError)
{
    const std::string good = Assets::Read("models/soldiers/archer_1.glb");
    const auto with = [&good](std::string_view from, std::string_view to) {
        return std::string(good).replace(good.find(from), from.size(), to);
    };
    // Besides the empty and the halved file, each edit keeps the length of the text. The sizes
    // recorded in the binary file therefore stay right, and the loader has to notice the content
    // itself.
    for (const std::string& bytes : {std::string(), good.substr(0, good.size() / 2), with("\"team\"", "\"teal\""),
                                     with("NORMAL", "NORMAN"), with("\"children\":[1", "\"children\":[0")}) {
        EXPECT_THAT([&] { Model::Parse(bytes, "bad.glb"); }, ThrowsMessage<DataError>(HasSubstr("bad.glb: ")));
    }
    EXPECT_THAT([] { Entity::Create("Chest").Add<Animator>("chests/epic", "soldier"); },
                ThrowsMessage<DataError>(HasSubstr("\"Walk\"")));
}

TEST_F(AnimationTest, TheBlowLandsOncePerCycleAtAnySpeed)
{
    for (const int speed : {0, 1, 7, 60, 150}) {
        archer.Reset();
        hits = 0;
        archer.SetFloat("AttackSpeed", static_cast<float>(speed));
        archer.SetBool("IsAttack", true);
        Wait(3);
        // At speed 0 nothing lands, and at 150 there must be 450 hits in three seconds, so no blow
        // may be lost even when a step covers more than one cycle.
        EXPECT_EQ(hits, 3 * speed);
    }
}

TEST_F(AnimationTest, FollowsItsParametersAndStaysDead)
{
    archer.SetTrigger("IsUpgrade");
    Step();
    EXPECT_TRUE(archer.IsIn("Upgrade"));
    Wait(*archer.ClipLength("Upgrade") + 0.1f);
    EXPECT_TRUE(archer.IsIn("Idle"));
    archer.SetBool("IsMove", true);
    Step();
    EXPECT_TRUE(archer.IsIn("Walk"));

    const float standingHeight = archer.NodePosition("hat").y;
    // Both triggers are set before the same step and death must win. The hat's height then shows
    // that the figure really has fallen, not merely changed state.
    archer.SetTrigger("IsDead");
    archer.SetTrigger("IsDance");
    Wait(2);
    EXPECT_TRUE(archer.IsIn("Die"));
    EXPECT_LT(archer.NodePosition("hat").y, standingHeight * 0.7f);
}

TEST_F(AnimationTest, DisabledItIsFrozenAndSilentAndDeactivationResetsItEvenThen)
{
    archer.SetBool("IsAttack", true);
    Wait(0.2f);
    const Pose frozen = archer.CurrentPose();
    archer.SetEnabled(false);
    Wait(2);
    EXPECT_EQ(archer.CurrentPose(), frozen);
    archer.SetEnabled(true);
    Wait(0.6f);
    // The clip ran for 0.2 + 0.6 seconds and gave one hit. Had the two disabled seconds counted,
    // there would be more.
    EXPECT_EQ(hits, 1);

    archer.SetEnabled(false);
    // Deactivating must reset the state even though the animator is disabled at that moment;
    // otherwise it would resume the attack.
    archer.SetActive(false);
    archer.SetActive(true);
    archer.SetEnabled(true);
    Step();
    EXPECT_TRUE(archer.IsIn("Idle"));
    EXPECT_NE(archer.CurrentPose().current.time, MakeArcher().CurrentPose().current.time);
}

TEST_F(AnimationTest, AListenerThatPutsTheFigureAwayHearsNoMore)
{
    archer.onClipEvent.Add([this](std::string_view) { archer.SetActive(false); });
    // At this speed many blows fall due within the two steps. The first one puts the figure away,
    // and the rest must be dropped, even those due in the same step.
    archer.SetFloat("AttackSpeed", 600);
    archer.SetBool("IsAttack", true);
    Step(2);
    EXPECT_EQ(hits, 1);
}

TEST_F(AnimationTest, AGraphThatNamesAnUnknownStateSaysWhere)
{
    const Json graph = Json::Parse(R"({"parameters": {}, "states": {"Idle": {}},
                                       "transitions": [{"from": ["Idle"], "to": "Run", "atClipEnd": true}]})",
                                   "graph");
    // The message gives the path inside the document, here the target of the first transition, so
    // a mistake can be found in a long graph.
    EXPECT_THAT([&] { graph.Get<AnimatorGraph>(); }, ThrowsMessage<DataError>(HasSubstr("transitions[0].to")));
}

} // namespace
} // namespace Vantor::Engine
