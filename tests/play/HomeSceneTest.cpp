/*
 * Runs the home scene in the real game and checks that soldiers, castle, info bars and star rows
 * follow the player's profile. Each test starts a save with StartAt, changes the profile, a remote
 * value or the scene, steps some frames so that the change reaches the screen, and then reads the
 * result back. The scene is reached through HomeController::Instance and the panels through Ui(),
 * so the helpers work only once the game has started.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Screen.h"
#include "engine/render/ModelRenderer.h"
#include "shell/homescene/HomeCastle.h"
#include "shell/homescene/HomeController.h"
#include "shell/homescene/HomeSoldier.h"
#include "shell/homescene/HomeSoldierBarPanel.h"
#include "shell/homescene/HomeSoldierInfoBar.h"
#include "shell/homescene/HomeSoldierInfoPanel.h"
#include "shell/homescene/HomeSoldierPlayEffectEvent.h"
#include "shell/homescene/SoldierStarPanel.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"
#include "support/PlayTest.h"

namespace Pellmark {
namespace {

using testing::ElementsAre;

class HomeSceneTest : public PlayTest {
protected:
    // Dereferences the entry straight away, so the home scene must be up and hold an entry for the
    // kind. A kind that is still locked has one too, as the dragon's test relies on.
    static HomeSoldier& Soldier(SoldierType type) { return *HomeController::Instance->soldierDict[type]; }
    static HomeCastle& Castle() { return HomeController::Instance->homeCastle; }
    // The tests compare the address of this model with that of the renderer's model, so a match
    // means the very same loaded object and not merely an equal one.
    static const Model& SoldierModel(const std::string& name) { return World::Use<Models>().Get("soldiers/" + name); }

    /// The swordsmen's comes first.
    static HomeSoldierBarPanel& FirstBar()
    {
        return Ui().homeSoldierInfoPanel->Find<HomeSoldierBarPanel>("HomeSoldierBarPanel");
    }

    /// The first letter of each star's colour.
    static std::string Stars(const View& row)
    {
        std::string letters;
        // Skips the six characters of "stars/" and keeps the next one, so a row of three stars
        // whose names go on with y, e and e gives "yee".
        for (const Image* star : row.FindAll<Image>("star"))
            letters += star->SpriteName().substr(std::string_view("stars/").size(), 1);
        return letters;
    }
};

TEST_F(HomeSceneTest, ASoldierAndHisBarShowHisLevel)
{
    struct Look {
        const char* model;
        bool hat;
        bool crown;
        const char* stars;
    };
    // One row for each level from 1 to 11. The stars fill up over three levels and then change
    // colour with the model, until level 10; level 11 must look the same as level 10.
    const Look byLevel[] = {
        {"swordsman_1", false, false, "yee"}, {"swordsman_1", true, false, "yye"}, {"swordsman_1", false, true, "yyy"},
        {"swordsman_2", false, false, "bee"}, {"swordsman_2", true, false, "bbe"}, {"swordsman_2", false, true, "bbb"},
        {"swordsman_3", false, false, "pee"}, {"swordsman_3", true, false, "ppe"}, {"swordsman_3", false, true, "ppp"},
        {"swordsman_3", false, true, "ree"},  {"swordsman_3", false, true, "ree"},
    };
    StartAt({.army = {{SoldierType::Swordman, 4, 1}}});
    const HomeSoldier& soldier = Soldier(SoldierType::Swordman);

    // Each row is checked before the upgrade that leads to the next one. The upgrade also runs
    // after the last row, so the animation is checked once beyond the table.
    for (const Look& look : byLevel) {
        SCOPED_TRACE(Profile().LevelOf(SoldierType::Swordman));
        EXPECT_EQ(&soldier.renderer->GetModel(), &SoldierModel(look.model));
        EXPECT_EQ(soldier.renderer->IsNodeVisible("hat"), look.hat);
        EXPECT_EQ(soldier.renderer->IsNodeVisible("crown"), look.crown);
        EXPECT_EQ(Stars(FirstBar().Find<LevelStars>("stars")), look.stars);

        Profile().AddUpgrade(SoldierType::Swordman, UpgradeSource::ShopPackage);
        Game().Step(2);
        EXPECT_TRUE(soldier.animator->IsIn("Upgrade"));
        // Still one child after every upgrade, so whatever an upgrade puts under the soldier must
        // not pile up.
        EXPECT_EQ(soldier.GetEntity().Children().size(), 1u);
    }
}

TEST_F(HomeSceneTest, AKindAppearsWhenItIsUnlockedEvenBehindAPage)
{
    SetRemote("is_china", true);
    StartAt({});
    // Taken while the dragon is still locked: the object exists from the start and merely does not
    // run, so the same reference serves after the unlock.
    const HomeSoldier& dragon = Soldier(SoldierType::Dragon);
    EXPECT_FALSE(dragon.IsRunning());

    // The grant has to come while the scene is hidden. Showing the scene again must then bring the
    // dragon up in time to receive the effect event.
    HomeController::Instance->HideHomeEnvironment();
    Profile().GrantSoldier(SoldierType::Dragon, 3);
    HomeController::Instance->ShowHomeEnvironments();
    EventManager::Instance().Raise(HomeSoldierPlayEffectEvent{.soldierType = SoldierType::Dragon});
    Game().Step(2);

    ASSERT_TRUE(dragon.IsRunning());
    EXPECT_EQ(&dragon.renderer->GetModel(), &SoldierModel("long_dragon"));
    EXPECT_TRUE(dragon.animator->IsIn("Upgrade"));
    // The event names one kind, so the swordsmen must not play the animation as well.
    EXPECT_FALSE(Soldier(SoldierType::Swordman).animator->IsIn("Upgrade"));
    EXPECT_THAT(Game().Texts("HomeSoldierBarPanel.countTxt"), ElementsAre("12", "3"));
}

TEST_F(HomeSceneTest, TheCastleMountsTheTurretsOfItsLevelIfCastlesAttack)
{
    using enum CastleWeaponType;
    // Weapon type and number of mounted turrets for castle levels 1 to 11. Every fourth level
    // brings a new weapon and starts again at one turret, and level 11 keeps the three big cannons
    // of level 10.
    const std::pair<CastleWeaponType, std::size_t> byLevel[] = {
        {None, 0},        {Ballista, 1},  {Ballista, 2},  {Ballista, 3},  {SmallCannon, 1}, {SmallCannon, 2},
        {SmallCannon, 3}, {BigCannon, 1}, {BigCannon, 2}, {BigCannon, 3}, {BigCannon, 3},
    };
    SetRemote("is_castle_attack", true);
    StartAt({});
    for (const auto& row : byLevel) {
        EXPECT_EQ(std::pair(Castle().WeaponType(), Castle().GetEntity().Children().size()), row);
        // An upgrade for SoldierType::None goes to the castle.
        Profile().AddUpgrade(SoldierType::None, UpgradeSource::Free);
    }

    // The castle has had eleven upgrades by now, so None after the restart must come from the
    // switch and not from a low level.
    SetRemote("is_castle_attack", false);
    Restart();
    EXPECT_EQ(Castle().WeaponType(), None);
}

TEST_F(HomeSceneTest, BarsStayWithTheirSoldiersThroughAResizeAndABattle)
{
    StartAt({});
    const auto gap = [] {
        // The position comes as a fraction of the canvas, so it is multiplied by the canvas size
        // before the two are compared: 0.5 across a canvas 1000 wide is 500. Both are read anew at
        // each call, which lets the same lambda serve after the resize.
        const Vec2 feet = HomeController::Instance->GetInfoBarUIPosition(SoldierType::Swordman);
        return glm::distance(FirstBar().Root().CanvasPosition(), feet * World::Use<Canvas>().Size());
    };
    EXPECT_LT(gap(), 30);

    World::Use<Screen>().height = 1260;
    Game().Step();
    EXPECT_LT(gap(), 30);

    FightToWin();
    EXPECT_FALSE(Game().IsShown("HomeSoldierInfoPanel"));
    LeaveResult();
    EXPECT_TRUE(Game().IsShown("HomeSoldierInfoPanel"));
    EXPECT_LT(gap(), 30);
}

TEST_F(HomeSceneTest, AWorldBarComesAndGoesWithItsEntity)
{
    StartAt({});
    Entity& holder = Soldier(SoldierType::Swordman).GetEntity().CreateChild("Bar");
    // A second bar, beside the swordsmen's own, that belongs to a child entity. Its count of 7
    // must show up in the shared panel and vanish again once the entity is destroyed.
    holder.Add<HomeSoldierInfoBar>(*Ui().homeSoldierInfoPanel).SetInfo(2, 7, true);
    Game().Step();
    EXPECT_THAT(Game().Texts("HomeSoldierBarPanel.countTxt"), ElementsAre("12", "7"));

    holder.Destroy();
    Game().Step(2);
    EXPECT_THAT(Game().Texts("HomeSoldierBarPanel.countTxt"), ElementsAre("12"));
}

TEST_F(HomeSceneTest, TheStarRowTurnsRedAfterFiveAndCanShowTheNextLevel)
{
    StartAt({});
    SoldierStarPanel& row = Spawn<SoldierStarPanel>(Ui());
    // Level 7 gives 7 - 5 = 2 red stars, and level 13 stops at five. With isLevelUp the row shows
    // one level more, so 4 gives five yellow stars and 5 gives one red; at 10 the row is expected
    // to show five "e" stars.
    for (const auto& [level, isLevelUp, stars] : {std::tuple{2, false, "yyeee"},
                                                  {7, false, "rreee"},
                                                  {13, false, "rrrrr"},
                                                  {4, true, "yyyyy"},
                                                  {5, true, "reeee"},
                                                  {10, true, "eeeee"}}) {
        // Called for its effect on the stars; the position it returns is not needed here.
        row.GetAnchoredPositionFromWorldPosition(Soldier(SoldierType::Swordman).InfoBarPos(), level, isLevelUp);
        EXPECT_EQ(Stars(row), stars) << level;
    }
}

} // namespace
} // namespace Pellmark
