/*
 * Checks the arithmetic of unit stats, then plays out short fights in a simulated arena and reads
 * the outcome from health, position and whether a unit or shot still runs. The fighting tests open
 * the arena first, put units on the field, let game time pass with Wait, Step or WaitFor, and then
 * compare. Timing is the hidden input: a unit ignores damage while it steps in, and a dead one
 * keeps running for about two seconds. Units and shots come from pools, so a later Put or Take may
 * hand out an object that has already been used.
 */
#include "BattleTest.h"
#include "battle/projectiles/Projectile.h"
#include "battle/units/Phoenix.h"
#include "economy/flychest/FlyChestController.h"
#include "engine/render/ModelRenderer.h"
#include "progression/talents/TalentProfile.h"
#include "shell/core/GameController.h"
#include "shell/profile/PlayerProfile.h"

#include <cmath>

namespace Pellmark {
namespace {

using SoldierTest = BattleTest;
using enum SoldierType;

TEST_F(SoldierTest, StatsGrowOnlyAboveTheTopLevelAndNeverOverflow)
{
    StartAt({});
    const SoldierUnitData row{.unitHp = 100, .attackType = AttackType::Melee, .attackRange = 9, .gold = 100, .gem = 1};
    // Level 10 still has the plain row values. The row's own range of 9 is ignored because a melee
    // unit takes its range from the configuration.
    EXPECT_EQ(SoldierUnitInfo(row, 10).unitHp, 100);
    EXPECT_EQ(SoldierUnitInfo(row, 10).attackRange, Config().meleeAttackRange);

    // Two levels above 10 grow by a tenth each: 100 * 1.1 * 1.1 = 121. The gem price goes from 1
    // to 1.21 and is rounded up to 2.
    const SoldierUnitInfo grown(row, 12);
    EXPECT_FLOAT_EQ(grown.unitHp, 121);
    EXPECT_EQ(grown.gold, 121);
    EXPECT_EQ(grown.gem, 2);

    // Growth over 49,990 levels is far beyond what a float or an int can hold, so health must stay
    // finite and the price must stop at the largest int.
    const SoldierUnitInfo generated(row, 50'000);
    EXPECT_TRUE(std::isfinite(generated.unitHp));
    EXPECT_EQ(generated.gold, std::numeric_limits<int>::max());
}

TEST_F(SoldierTest, WhatThePlayerEarnsStrengthensThePlayersBlowsAndShotsAndNoEnemys)
{
    // The factor multiplies the damage in the unit's row. The player's swordman and archer get 4.4
    // * 1.2 = 5.28, the phoenix gets 4.4, and enemies stay at 1.
    struct Case {
        TeamType team;
        SoldierType type;
        float factor;
    };
    // A tenth from a talent, twice from the shop, twice from the fly chest, and a fifth from the lucky meter, which
    // the beam leaves out.
    constexpr float Earned = 1.1f * 2 * 2;
    // Every talent type gets an entry, with 0 for all but Attack, so no other talent can account
    // for the extra tenth.
    std::vector<TalenInfo> talents;
    for (const TalentType talent : EnumValues<TalentType>())
        talents.push_back({.talentType = talent, .PercentReal = talent == TalentType::Attack ? 10 : 0});
    SetPref("talent_i_list", Json(talents).Dump());
    SetRemote("is_talent_view", true);
    OpenArena();
    Battle().LuckyAttackPercent = 20;
    Profile().IsDoubleDamage = true;
    Controller().flyChestController->flyChestType = FlyChestType::X2Attack;
    PutDummy(Player, {3.5f, 0, -6});
    for (const auto [team, type, factor] :
         {Case{Player, Swordman, Earned * 1.2f}, Case{Enemy, Swordman, 1}, Case{Player, Archer, Earned * 1.2f},
          Case{Enemy, Archer, 1}, Case{Enemy, Mage, 1}, Case{Player, Phoenix, Earned}, Case{Enemy, Phoenix, 1}}) {
        SCOPED_TRACE(testing::Message() << NameOf(team) << ' ' << NameOf(type));
        // The two stand four units apart around z = 2, facing along their side's direction of
        // march: a player's attacker at z = 0 with its victim at 4, an enemy attacker at 4 with
        // its victim at 0.
        const float ahead = team == Player ? 2.0f : -2.0f;
        Soldier& victim = PutDummy(team == Player ? Enemy : Player, {-2, 0, 2 + ahead});
        Soldier& attacker = Put(team, type, {-2, 0, 2 - ahead});
        EXPECT_NEAR(AwaitDamageTo(victim), Row(type).damage * factor, 0.01f);
        // Both die before the next pair is put in the same lane, where a survivor could add blows
        // of its own to the next measurement.
        attacker.TakeDamage(Lethal, nullptr);
        victim.TakeDamage(Lethal, nullptr);
        Game().Wait(1);
    }
}

TEST_F(SoldierTest, EveryKindButThePhoenixMarchesOnTheCastleAndHurtsIt)
{
    OpenArena();
    PutDummy(Player, {3.5f, 0, -6});
    for (const SoldierType type : SoldierKinds) {
        SCOPED_TRACE(NameOf(type));
        // The castle is not healed between kinds, so its health is read afresh for each one.
        const float before = Map().EnemyCastle.Hp();
        Soldier& attacker = Put(Player, type, {-3, 0, 1});
        Game().Wait(12);
        // The comparison works both ways: other kinds must have hurt the castle within the 12
        // seconds, and the phoenix must not have.
        EXPECT_EQ(Map().EnemyCastle.Hp() < before, type != Phoenix);
        attacker.TakeDamage(Lethal, nullptr);
        Game().Wait(1.5);
    }
}

TEST_F(SoldierTest, IsSafeWhileSteppingInAndHarmlessOnceDead)
{
    OpenArena();
    Soldier& victim = PutDummy(Enemy, {0, 0, 1.3f});
    Soldier& attacker = Put(Player, Swordman, {0, 0, -1.3f});
    // This lands right after the unit is put down, while it is still stepping in, so even lethal
    // damage leaves its health untouched.
    attacker.TakeDamage(Lethal, nullptr);
    EXPECT_EQ(attacker.Info.unitHp, Row(Swordman).unitHp);

    AwaitDamageTo(victim);
    // Health is read right after the first blow and compared 0.97 + 1.9 seconds later. A second
    // blow must land neither in the time before the attacker's death nor from its dying body.
    const float hp = victim.Info.unitHp;
    Game().Wait(0.97);
    attacker.TakeDamage(Lethal, nullptr);
    Game().Wait(1.9);
    EXPECT_EQ(victim.Info.unitHp, hp);
    // The dead unit is still running after 1.9 seconds and has stopped by 2.1, which brackets the
    // moment it leaves the field.
    EXPECT_TRUE(attacker.IsRunning());
    Game().Wait(0.2);
    EXPECT_FALSE(attacker.IsRunning());
}

TEST_F(SoldierTest, ASecondSlowNeitherStacksNorProlongs)
{
    OpenArena();
    Soldier& soldier = Put(Player, Swordman, {0, 0, -6});
    AwaitEntry(soldier);
    const SoldierUnitInfo before = soldier.Info;

    soldier.TakeSpecialEffect(SpecialAbilityType::Slow);
    // The second slow comes 0.2 seconds before the first runs out. Stacking would cut the speed
    // twice, and prolonging would keep it cut after the 0.3 second wait below, which ends just
    // past the first slow's time.
    Game().Wait(Config().mageSlowTime - 0.2);
    soldier.TakeSpecialEffect(SpecialAbilityType::Slow);
    Game().Step();
    EXPECT_FLOAT_EQ(soldier.Info.moveSpeed, before.moveSpeed * (100 - Config().speedSlowPercent) / 100);
    Game().Wait(0.3);
    // Exact equality is intended: a speed worked back from the slowed value with a rounding error
    // would fail here.
    EXPECT_EQ(soldier.Info.moveSpeed, before.moveSpeed);
    EXPECT_EQ(soldier.Info.attackSpeed, before.attackSpeed);
    EXPECT_EQ(soldier.Info.unitHp, before.unitHp);
}

TEST_F(SoldierTest, AFrozenUnitStaysPutThoughItsAiStartsOverAndThenWalksOn)
{
    OpenArena();
    Soldier& soldier = Put(Player, Swordman, {0, 0, -6});
    Game().Wait(1);
    soldier.TakeSpecialEffect(SpecialAbilityType::Freeze);
    Game().Step();
    // The place is read one step after the freeze, so the comparison covers the frozen time alone.
    // The last wait then leaves about 0.9 seconds of walking, in which the unit must gain half a
    // unit of ground.
    const Vec3 place = soldier.Position();
    Game().Wait(Config().freezeTime - 0.1);
    EXPECT_EQ(soldier.Position(), place);
    Game().Wait(1);
    EXPECT_GT(soldier.Position().z, place.z + 0.5f);
}

TEST_F(SoldierTest, ComesFromThePoolWithNothingOfItsLastLife)
{
    OpenArena();
    Soldier& first = Put(Enemy, Swordman, {3, 0, 5});
    first.SetSize(2);
    first.TakeSpecialEffect(SpecialAbilityType::Slow);
    first.TakeSpecialEffect(SpecialAbilityType::Freeze);
    Game().Step(5);
    Battle().RemoveRemainSoldierOnMap();

    Soldier& second = Put(Player, Swordman, {-3, 0, -5});
    // The rest of the test means something only if the pool hands back the same object, now on the
    // other side, so it stops here otherwise.
    ASSERT_EQ(&second, &first);
    // At 0.48 seconds the new unit is still stepping in and has covered about one unit of ground.
    // Size, slow, freeze and any white tint from the former life must be gone by then.
    Game().Wait(0.48);
    EXPECT_FALSE(second.IsInBattle || second.IsSlowed() || second.IsFrozen());
    EXPECT_NEAR(glm::distance(second.Position(), Vec3(-3, 0, -5)), 1, 0.05f);
    EXPECT_EQ(second.GetEntity().Scale(), Vec3(1));
    EXPECT_EQ(second.GetEntity().FindDescendant("Figure")->Find<ModelRenderer>()->Whiteness(), 0);
}

TEST_F(SoldierTest, TheBeamEndsWithTheTargetThatItKills)
{
    OpenArena();
    // The word class is needed because using enum brings in an enumerator Phoenix, which hides the
    // class of that name.
    const auto& phoenix = dynamic_cast<class Phoenix&>(Put(Player, SoldierType::Phoenix, {0, 0, -2}, 10));
    const Soldier& victim = Put(Enemy, Swordman, {0, 0, 3});
    Game().WaitFor([&] { return phoenix.IsShooting(); }, 5, "the beam");
    AwaitDamageTo(victim);
    // No step is taken between the damage and these checks, so the beam must be off as soon as the
    // kill is seen, not at its next tick.
    EXPECT_FALSE(victim.IsInBattle);
    EXPECT_FALSE(phoenix.IsShooting());
}

TEST_F(SoldierTest, ABlastCatchesFifteenAtMostAndASingleShotOnEmptyGroundNobody)
{
    OpenArena();
    Soldier& bomber = PutDummy(Player, {0, 0, -4});
    std::vector<Soldier*> crowd(20);
    for (Soldier*& soldier : crowd)
        soldier = &PutDummy(Enemy, {1, 0, 2});
    // Units ignore damage while they step in, so shooting earlier would count nobody whatever the
    // damage type.
    Game().Wait(0.6);
    const auto hurtByBomb = [&](DamageType damageType) {
        bomber.Info.damageType = damageType;
        bomber.Info.damageAoeRange = 3;
        bomber.Info.attackRange = 1.5f;
        bomber.TargetEnemy = nullptr;
        Projectile& bomb = Projectile::Take(ProjectileType::Bomb, {-1, 1, 0});
        bomb.SetInfo(bomber, nullptr, 1, Side::Of(Enemy));
        Game().Wait(1);
        EXPECT_FALSE(bomb.IsRunning());
        // Counts everyone below full health, so hurt units stay counted between calls. The single
        // shot has to come first: it hurts nobody and leaves the crowd whole for the blast, which
        // reaches 15 of the 20.
        return std::ranges::count_if(crowd, [](Soldier* each) { return each->Info.unitHp < Row(Swordman, 10).unitHp; });
    };
    EXPECT_EQ(hurtByBomb(DamageType::Single), 0);
    EXPECT_EQ(hurtByBomb(DamageType::Aoe), 15);
}

TEST_F(SoldierTest, AShotFromInsideAPileHurtsOneUnitOnceAndStaysFinite)
{
    OpenArena();
    Soldier& shooter = PutDummy(Player, {0, 0, -4});
    shooter.Info.damageType = DamageType::Single;
    Soldier& first = PutDummy(Enemy, {0, 0, 2});
    Soldier& second = PutDummy(Enemy, {0, 0, 2});
    Game().Wait(0.6);
    // Puts both units on exactly the same spot. The shot also starts at its target's own point, so
    // its distance to the target is zero and a direction taken from it could become NaN.
    second.GetEntity().SetPosition(first.Position());

    for (const ProjectileType type : {ProjectileType::Arrow, ProjectileType::Bomb, ProjectileType::MagicBall}) {
        SCOPED_TRACE(NameOf(type));
        const float before = first.Info.unitHp + second.Info.unitHp;
        Projectile& shot = Projectile::Take(type, first.TargetPoint().Position());
        shot.SetInfo(shooter, &first, 10, Side::Of(Enemy));
        Game().Wait(0.5);
        // The loss is summed over both units, so 10 means that one of them was hit once; hitting
        // both, or one twice, would give 20.
        EXPECT_NEAR(before - first.Info.unitHp - second.Info.unitHp, 10, 0.01f);
        // A NaN or infinity in any component of position or direction carries through into the
        // length, so one check covers them all.
        EXPECT_TRUE(std::isfinite(glm::length(shot.GetEntity().Position() + shot.GetEntity().Forward())));
        EXPECT_FALSE(shot.IsRunning());
    }
}

TEST_F(SoldierTest, ABallThatHitsAndThenLandsGoesBackToItsPoolOnce)
{
    OpenArena();
    Soldier& shooter = PutDummy(Player, {0, 0, -4});
    shooter.Info.damageType = DamageType::Single;
    Soldier& victim = PutDummy(Enemy, {0, 0, 2});
    Game().Wait(0.6);

    for (const ProjectileType type : {ProjectileType::FireBall, ProjectileType::IceBall, ProjectileType::MagicBall}) {
        SCOPED_TRACE(NameOf(type));
        const float before = victim.Info.unitHp;
        Projectile& shot = Projectile::Take(type, victim.TargetPoint().Position());
        shot.SetInfo(shooter, &victim, 10, Side::Of(Enemy));
        Game().WaitFor([&] { return !shot.IsRunning(); }, 1, "the shot's return");
        EXPECT_NEAR(before - victim.Info.unitHp, 10, 0.01f);

        // This may well be the object that has just come back. With no target and no damage it
        // must fly on, unaffected by the flight before.
        Projectile& next = Projectile::Take(type, {0, 3, -4});
        next.SetInfo(shooter, nullptr, 0, Side::Of(Enemy));
        Game().Wait(0.3);
        EXPECT_TRUE(next.IsFlying()) << "nothing of the last flight may end this one";
        // Had the ball been returned twice, the pool would hold it twice and give out the one in
        // flight again.
        EXPECT_NE(&Projectile::Take(type, {0, 5, 0}), &next);
        Game().Wait(5);
    }
}

TEST_F(SoldierTest, ABlastThatFliesOnAfterItsHitHurtsNoMore)
{
    OpenArena();
    Soldier& shooter = PutDummy(Player, {0, 0, 3});
    shooter.Info.damageType = DamageType::Aoe;
    shooter.Info.damageAoeRange = 1;
    Castle& castle = Map().EnemyCastle;
    Game().Wait(0.6);

    for (const ProjectileType type : {ProjectileType::FireBall, ProjectileType::IceBall}) {
        SCOPED_TRACE(NameOf(type));
        const float before = castle.Hp();
        // The shot starts one unit above the shooter, who stands near the castle, so it can hit
        // the castle and then still reach the ground. A second blast there would make the loss 20.
        Projectile& shot = Projectile::Take(type, shooter.Position() + Axis::Up);
        shot.SetInfo(shooter, &castle, 10, Side::Of(Enemy));
        Game().WaitFor([&] { return !shot.IsRunning(); }, 3, "the shot's return");
        EXPECT_NEAR(before - castle.Hp(), 10, 0.01f) << "the hit and the landing after it are one blast";
    }
}

} // namespace
} // namespace Pellmark
