/*
 * Plays staged battles in the running game and checks who wins, what is paid, where the camera
 * goes and what the castle turrets hit. A test starts the game at some progress, then fights a
 * wave of its own making, a PvP army or an arena that no enemy enters by itself, and often deals
 * the deciding blow by hand. Heard listeners gather only what is raised after they are built, so
 * each stands ready before the blow it has to witness. Units cannot be hurt until their entry step
 * is over, which is why waits come between spawning and killing.
 */
#include "BattleTest.h"
#include "battle/castle/CastleWeapon.h"
#include "battle/controller/BattleEvents.h"
#include "shell/camera/CameraController.h"
#include "shell/core/GameEvents.h"
#include "shell/profile/PlayerProfile.h"

namespace Pellmark {
namespace {

using enum SoldierType;
using testing::Contains;

class BattleControllerTest : public BattleTest {
protected:
    static constexpr BossEnemyData SwordBoss{
        .enemyType = Swordman, .size = 2, .moveSpeed = 1, .hp = 50, .gold = 7.9f, .atk = 1};

    /// One that outlasts whatever the test does not kill by hand.
    static BossEnemyData SturdyBoss(SoldierType type, float waitSpawn = 0)
    {
        BossEnemyData boss = SwordBoss;
        boss.enemyType = type;
        boss.hp = 5000;
        boss.waitSpawn = waitSpawn;
        return boss;
    }

    /// Fights a wave of the test's own making in place of the current one.
    void OpenWave(WaveData wave)
    {
        // The entry at the profile's current wave index is overwritten, so StartAt has to come
        // before this, and the tap on the fight button in OpenBattle after it.
        Manager().levelData.WaveList[Profile().WaveIndex] = std::move(wave);
        OpenBattle();
    }

    /// Opens a boss wave of two swordsmen, and waits until both can be hurt.
    void MeetTwoBosses(float castleHp)
    {
        StartAt({});
        OpenWave({.waveType = WaveType::Boss, .castleHp = castleHp, .bossEnemyList = {SwordBoss, SwordBoss}});
        AwaitEnemies(2);
    }

    /// Waits until that many enemies are on the field, and the last of them can be hurt.
    void AwaitEnemies(std::size_t count)
    {
        // The number has to match exactly: if more enemies than asked for are already there, the
        // wait runs out and fails.
        Game().WaitFor([&] { return Battle().Enemies().size() == count; }, 10, "the enemies");
        AwaitEntry(*Battle().Enemies().back());
    }

    // The list must not be empty. Tests that call this twice in a row rely on a dead unit leaving
    // the list at once, so that the front is then the next one.
    static void KillAnEnemy() { Battle().Enemies().front()->TakeDamage(Lethal, nullptr); }

    static void KillAnEnemy(SoldierType type)
    {
        const auto enemy =
            std::ranges::find(Battle().Enemies(), type, [](const Soldier* soldier) { return soldier->soldierType; });
        // On failure this leaves the helper before the end iterator is dereferenced; the calling
        // test itself goes on.
        ASSERT_NE(enemy, Battle().Enemies().end()) << NameOf(type);
        (*enemy)->TakeDamage(Lethal, nullptr);
    }

    // Starts the fight by a direct call instead of a tap on the fight button, then waits for the
    // map just as OpenBattle does.
    void StartPvp(std::vector<SoldierInfo> army)
    {
        Battle().StartPvpBattle(PlayerType::Equal, army);
        AwaitField();
    }
};

TEST_F(BattleControllerTest, TheFirstDeployStartsTheOneSpawnerEarly)
{
    StartAt({});
    // Dividing by the time unit makes the interval one second of game time. Gate 9 is expected to
    // come out at the last spawn point, as checked below.
    const EnemyData group{.gateId = 9, .enemyType = Swordman, .count = 2, .spawnInterval = 1 / Config().TimeUnit};
    Manager().levelData.WaveList[0] = {.castleHp = 10, .enemyList = {group}};
    OpenBattle();
    EXPECT_THAT(TakeEventNames(), testing::IsSupersetOf({"play_level_0", "play_level"}));

    // Two deploys, yet one enemy after three steps: a second spawner started by the second deploy
    // would put two on the field.
    Battle().SpawnAlly(Swordman, 1);
    Battle().SpawnAlly(Swordman, 1);
    Game().Step(3);
    ASSERT_EQ(Game().Battle().enemies, 1);
    EXPECT_LT(glm::distance(Battle().Enemies()[0]->Position(), Map().data.enemySpawnPoints.back()), 0.2f);
    // The three steps and these 0.9 s stay just short of the one-second interval; the two seconds
    // after them go past it.
    Game().Wait(0.9);
    EXPECT_EQ(Game().Battle().enemies, 1);
    Game().Wait(2);
    EXPECT_EQ(Game().Battle().enemies, 2);
}

TEST_F(BattleControllerTest, AWaveIsTrackedWithItsLevelWaveAndVerdictAsTexts)
{
    using Platform::EventParameter;
    using testing::Field;
    StartAt({.waves = 7});
    // The events of the start are taken and dropped here, so that the check below looks at those
    // of the battle.
    Game().Events();
    OpenBattle();
    // The test does not settle which of the three verdicts comes up, so each is accepted;
    // ElementsAre still fixes the number and order of the parameters.
    const auto verdict =
        testing::AnyOf(EventParameter{"lucky_point", "Normal"}, EventParameter{"lucky_point", "Perfect"},
                       EventParameter{"lucky_point", "Terrible"});
    EXPECT_THAT(Game().Events(),
                Contains(testing::AllOf(
                    Field(&Platform::ReportedEvent::name, "play_level"),
                    Field(&Platform::ReportedEvent::parameters,
                          testing::ElementsAre(EventParameter{"level", "2"}, EventParameter{"wave", "7"}, verdict)))));
}

TEST_F(BattleControllerTest, NoBattleStartsWhileOneIsLoadingRunningOrAwaitingItsResult)
{
    StartAt({});
    // Each of these has to be turned away. One that got through would show below as another battle
    // type or a second play_level event.
    const auto tryOthers = [] {
        Battle().StartBattle();
        Battle().StartPvpBattle(PlayerType::Equal, {});
        Battle().StartSuperBossBattle();
    };
    // Loading begins here, and the first round of attempts runs before AwaitField has seen the end
    // of it.
    Battle().StartBattle();
    Battle().SpawnAlly(Swordman, 1);
    tryOthers();
    AwaitField();
    tryOthers();
    Heard<WaveFinishEvent> results;
    // This blow wins the battle, but the result is not on screen yet. In that gap other starts, a
    // deploy and a Retry must all change nothing: one result, no ally on the field.
    Map().EnemyCastle.TakeDamage(Lethal, nullptr);
    tryOthers();
    Battle().SpawnAlly(Swordman, 1);
    Controller().RestartWave();
    Game().Wait(1);
    ASSERT_EQ(results.events.size(), 1u) << "a late Retry turns no win into a loss";
    EXPECT_EQ(results.events[0].winTeam, Player);

    EXPECT_EQ(Battle().battleType, BattleType::Normal);
    EXPECT_EQ(Game().Battle().state, GameState::PreBattle);
    EXPECT_EQ(Game().Battle().allies, 0);
    EXPECT_THAT(TakeEventNames(), Contains("play_level").Times(1));
    AwaitResult();
    LeaveResult();
    EXPECT_TRUE(Battle().CanStartBattle());
}

TEST_F(BattleControllerTest, AnEmptyFieldIsAWinThoughTroopsRemain)
{
    // The arena leaves both sides 10,000 troops to come but has stopped the spawner, so the win
    // below can only rest on the field being empty of enemies.
    OpenArena();
    Heard<WaveFinishEvent> results;
    const Soldier& enemy = Put(Enemy, Swordman, {0, 0, 5});
    AwaitEntry(enemy);
    KillAnEnemy();
    ASSERT_EQ(results.events.size(), 1u);
    EXPECT_EQ(results.events[0].winTeam, Player);
    EXPECT_EQ(Battle().CollectedGold, Row(Swordman).gold);
    // The two waits together pin the delay of the result panel to between 4 and 4.2 s after the
    // win.
    Game().Wait(4);
    EXPECT_FALSE(Game().IsShown("GameOverUIPanel"));
    Game().Wait(0.2);
    EXPECT_TRUE(Game().IsShown("GameOverUIPanel"));
}

TEST_F(BattleControllerTest, BossesShieldACastleThatThenFallsOnceWithTheLastOfThem)
{
    MeetTwoBosses(0);
    Heard<CastleExplodedEvent> falls;
    Battle().SpawnAlly(Swordman, 1);
    // The castle was given 0 hp, so nothing but its bosses keeps it up: neither this blow nor the
    // fall of the first boss may bring it down.
    Map().EnemyCastle.TakeDamage(Lethal, nullptr);
    KillAnEnemy();
    EXPECT_TRUE(falls.events.empty());

    KillAnEnemy();
    // A blow on a castle that has already fallen must not raise the event a second time.
    Map().EnemyCastle.TakeDamage(1, nullptr);
    EXPECT_EQ(falls.events.size(), 1u);
    EXPECT_EQ(Game().Battle().state, GameState::PreBattle);
    // The 7.9 gold of each boss is cut to 7 before it is added, and 7 + 7 is 14. Adding first
    // would give 15.8, and so 15.
    EXPECT_EQ(Battle().CollectedGold, 14);
}

TEST_F(BattleControllerTest, ACastleThatOutlivesItsBossesFallsToTheTroopsLeft)
{
    MeetTwoBosses(100);
    Heard<WaveFinishEvent> results;
    // These ten keep the field from being empty when the last boss falls, so the wave goes on
    // until they have brought the castle's 100 hp down themselves.
    Battle().SpawnAlly(Swordman, 10);
    KillAnEnemy();
    KillAnEnemy();
    EXPECT_EQ(Map().EnemyCastle.Hp(), 100);
    EXPECT_TRUE(results.events.empty()) << "the castle stands while the player has troops on the field";

    Game().WaitFor([&] { return !results.events.empty(); }, 60, "the castle to fall");
    EXPECT_EQ(results.events[0].winTeam, Player);
    EXPECT_TRUE(Map().EnemyCastle.IsDestroyed());
}

TEST_F(BattleControllerTest, ABossWaveWhoseFieldEmptiesIsWonWhicheverSideFellLast)
{
    for (const bool isLastAllyOnField : {false, true}) {
        SCOPED_TRACE(isLastAllyOnField ? "the last ally falls after the bosses" : "the bosses fall last");
        MeetTwoBosses(100);
        Heard<WaveFinishEvent> results;
        Soldier* lastAlly = isLastAllyOnField ? &Put(Player, Swordman, {0, 0, -5}) : nullptr;
        if (lastAlly)
            AwaitEntry(*lastAlly);
        // Matches the ally that Put has placed, if there is one, so that in both cases the player
        // has nobody left to send.
        Battle().remainAllyCount = isLastAllyOnField ? 1 : 0;
        KillAnEnemy();
        KillAnEnemy();
        if (lastAlly)
            lastAlly->TakeDamage(Lethal, nullptr);
        // The result is asked for without any wait: it has to come within the last TakeDamage
        // call.
        ASSERT_EQ(results.events.size(), 1u);
        EXPECT_EQ(results.events[0].winTeam, Player);
        EXPECT_EQ(Map().EnemyCastle.Hp(), 100) << "the castle is hit for nothing";
        // Ends this game so that the next round's StartAt begins from a fresh one.
        Game().Quit();
    }
}

TEST_F(BattleControllerTest, PhoenixesThatCannotHurtTheCastlesSeekEachOtherOut)
{
    OpenArena();
    // Too far apart to see each other, each goes first to the castle that it cannot harm.
    Soldier& ours = Put(Player, Phoenix, {0, 0, 4}, 4);
    // Each phoenix starts on the other side's half, ours near the enemy's castle and theirs near
    // ours, so they have to turn back to meet.
    Soldier& theirs = Put(Enemy, Phoenix, {0, 0, -4}, 4);
    const float fullHp = ours.Info.unitHp;
    Game().WaitFor([&] { return ours.Info.unitHp < fullHp && theirs.Info.unitHp < fullHp; }, 30, "a fight");
    // Both castles began at exactly this hp, so equality shows that no blow has landed on them.
    EXPECT_EQ(Map().EnemyCastle.Hp(), 1e6f);
    EXPECT_EQ(Map().AllyCastle.Hp(), 1e6f);
}

TEST_F(BattleControllerTest, AFieldThatNoCastleNeedFearGoesToTheSideThatHoldsIt)
{
    // A phoenix harms units only. Once the field holds nothing else, and nothing is to come, the battle is decided.
    struct Case {
        const char* name;
        // The numbers of a squad are its count and then its level: {Phoenix, 1, 10} is one phoenix
        // at level 10. The enemy's side names its fields instead.
        Squad ours;
        SoldierInfo theirs;
        bool isCastleArmed;
        TeamType winner;
    };
    for (const Case& fight : {
             Case{"the player's phoenix fells the last enemy",
                  {Phoenix, 1, 10},
                  {.Type = Swordman, .Count = 1},
                  false,
                  Player},
             Case{"the enemy's phoenix fells the last ally",
                  {Swordman, 1, 1},
                  {.Type = Phoenix, .Level = 10, .Count = 1},
                  false,
                  Enemy},
             Case{"the turrets of the player's castle shoot down the enemy's phoenix",
                  {Swordman, 1, 1},
                  {.Type = Phoenix, .Level = 1, .Count = 1},
                  true,
                  Player},
             // Its turrets were still shooting at these after 600 s.
             Case{"the player's castle with turrets outlasts phoenixes too strong for them",
                  {Swordman, 1, 1},
                  {.Type = Phoenix, .Level = 10, .Count = 2},
                  true,
                  Player},
         }) {
        SCOPED_TRACE(fight.name);
        // The remote value goes in before StartAt, so that the game starts with it in place.
        SetRemote("is_castle_attack", fight.isCastleArmed);
        // Strong enough to outlast the fight, and with turrets when it is armed.
        StartAt({.army = {fight.ours}, .castleLevel = 5});
        Heard<WaveFinishEvent> results;
        StartPvp({fight.theirs});
        Game().Until("InBattleBottomUIPanel", 5);
        DeployAll();
        Game().WaitFor([&] { return !results.events.empty(); }, 120, "the result");
        EXPECT_EQ(results.events[0].winTeam, fight.winner);
        // Both castles still stand, so the verdict has come from who holds the field and not from
        // a castle's fall.
        EXPECT_FALSE(Map().EnemyCastle.IsDestroyed());
        EXPECT_FALSE(Map().AllyCastle.IsDestroyed());
        Game().Quit();
    }
}

TEST_F(BattleControllerTest, TheLastEnemyToComeDecidesAFieldThatNoCastleNeedFear)
{
    // The player has nobody to send, and nothing dies once the phoenixes are on the field: only their coming can
    // decide it.
    const EnemyData phoenixes{.enemyType = Phoenix, .levelEnemy = 10, .count = 2, .spawnInterval = 1};
    for (const bool isCastleArmed : {false, true}) {
        SCOPED_TRACE(isCastleArmed ? "the player's castle has turrets" : "the player's castle has none");
        SetRemote("is_castle_attack", isCastleArmed);
        StartAt({.army = {}, .castleLevel = 5});
        OpenWave({.castleHp = 100, .enemyList = {phoenixes}});
        Heard<WaveFinishEvent> results;
        Game().WaitFor([] { return !Battle().Enemies().empty(); }, 5, "the first phoenix");
        EXPECT_TRUE(results.events.empty()) << "another phoenix is on its way";

        // Nothing is killed from here on, so the arrival of the second phoenix has to bring about
        // the verdict by itself.
        Game().WaitFor([&] { return !results.events.empty(); }, 5, "the result");
        EXPECT_EQ(Battle().Enemies().size(), 2u);
        // Turrets can shoot at phoenixes, which cannot harm the castle in return, so an armed
        // castle wins for the player. Without turrets nothing can touch them, and the field is the
        // enemy's.
        EXPECT_EQ(results.events[0].winTeam, isCastleArmed ? Player : Enemy);
        EXPECT_FALSE(Map().AllyCastle.IsDestroyed());
        Game().Quit();
    }
}

TEST_F(BattleControllerTest, ABossWaveLeftToAPhoenixBossIsDecidedAsTheOtherBossFalls)
{
    for (const bool isCastleArmed : {false, true}) {
        SCOPED_TRACE(isCastleArmed ? "the player's castle has turrets" : "the player's castle has none");
        SetRemote("is_castle_attack", isCastleArmed);
        StartAt({.army = {}, .castleLevel = 5});
        OpenWave({.waveType = WaveType::Boss,
                  .castleHp = 100,
                  .bossEnemyList = {SturdyBoss(Phoenix), SturdyBoss(Swordman)}});
        AwaitEnemies(2);
        Heard<WaveFinishEvent> results;
        // Picked by its kind, as the phoenix stands first in the wave's list and the front of the
        // field may well be that one.
        KillAnEnemy(Swordman);
        ASSERT_EQ(results.events.size(), 1u);
        EXPECT_EQ(results.events[0].winTeam, isCastleArmed ? Player : Enemy);
        EXPECT_FALSE(Map().EnemyCastle.IsDestroyed()) << "the phoenix boss still shields it";
        Game().Quit();
    }
}

TEST_F(BattleControllerTest, ABonusWaveIsNotDecidedWhileABossIsStillOnItsWay)
{
    // A bonus wave counts no enemies of its own, though it fields its bosses.
    StartAt({.army = {{Phoenix, 1, 4}}});
    // Dividing by the time unit makes this boss come after four seconds of game time, while the
    // other one has no wait at all.
    const BossEnemyData lateBoss = SturdyBoss(Swordman, 4 / Config().TimeUnit);
    OpenWave({.waveType = WaveType::Bonus, .castleHp = 100, .bossEnemyList = {SturdyBoss(Swordman), lateBoss}});
    Battle().SpawnAlly(Phoenix, 4);
    AwaitEnemies(1);
    Heard<WaveFinishEvent> results;
    KillAnEnemy();
    EXPECT_TRUE(results.events.empty()) << "only the player's phoenix is left, but a boss is to come";

    // The first boss has left the list, so a count of one is reached only when the late one comes.
    AwaitEnemies(1);
    KillAnEnemy();
    ASSERT_EQ(results.events.size(), 1u);
    EXPECT_EQ(results.events[0].winTeam, Player);
}

TEST_F(BattleControllerTest, APvpFightPaysOnlyItsGemsAndKnowsNothingOfTheLastBossWave)
{
    StartAt({});
    // A planted leftover. If the PvP fight heeded it, the enemies still on the field would shield
    // their castle, and the lethal blow below would not end the battle.
    Controller().waveType = WaveType::Boss;
    // Kinds with a count of zero stand on both sides of the archers and must add nobody: one enemy
    // is there at first, and three in all after 1.2 s.
    StartPvp({{.Type = Mage, .Count = 0}, {.Type = Archer, .Count = 3}, {.Type = Dog, .Count = 0}});
    Battle().SpawnAlly(Swordman, 1);
    EXPECT_EQ(Game().Battle().enemies, 1);
    Game().Wait(1.2);
    EXPECT_EQ(Game().Battle().enemies, 3);

    // An enemy dies first so that the zero gold below means something: a kill in a PvP fight pays
    // none.
    KillAnEnemy();
    Map().EnemyCastle.TakeDamage(Lethal, nullptr);
    EXPECT_EQ(Game().Battle().state, GameState::PreBattle);
    EXPECT_EQ(Battle().CollectedGold, 0);
    EXPECT_EQ(Battle().CollectedGem, Config().pvpRewardGem);
    EXPECT_THAT(TakeEventNames(), Contains("play_pvp"));
}

TEST_F(BattleControllerTest, TheCameraRunsOnceToTheUndefendedCastleAndCutsHomeOnRetry)
{
    OpenArena({.waves = 3});
    Heard<BattleWinEvent> runs;
    // The ally put on the next line is the whole of the player's army, so its death leaves the
    // castle undefended.
    Battle().remainAllyCount = 1;
    Soldier& ally = Put(Player, Swordman, {0, 0, -5});
    Put(Enemy, Swordman, {0, 0, 5});
    AwaitEntry(Put(Enemy, Swordman, {2, 0, 5}));
    ally.TakeDamage(Lethal, nullptr);
    // One more death with an enemy still standing must not send the camera off a second time.
    KillAnEnemy();
    Game().Wait(1);
    EXPECT_EQ(runs.events.size(), 1u);
    EXPECT_EQ(VirtualCamera::Live(), &Map().allyCastleVCam);
    EXPECT_TRUE(CameraController::Instance->Light2.IsActive());

    Game().Tap("MainUIPanel.Retry");
    Game().WaitFor([] { return CameraController::Instance->isHomeView; }, 10, "the home view");
    Game().Wait(1);
    EXPECT_EQ(VirtualCamera::Live(), &CameraController::Instance->homeVirtualCamera);
    EXPECT_EQ(Game().Battle().enemies, 0);

    // Popups are closed first, as OpenBattle goes through a tap on the fight button.
    DismissPopups();
    OpenBattle();
    EXPECT_EQ(VirtualCamera::Live(), &Map().MapVirtualCamera);
}

TEST_F(BattleControllerTest, TurretsFollowTheCastlesLevelAndKeepToTheirTarget)
{
    SetRemote("is_castle_attack", true);
    OpenArena();
    Castle& castle = Map().AllyCastle;
    for (const auto& [level, count, type] : {std::tuple{11, 3u, CastleWeaponType::BigCannon},
                                             {7, 3u, CastleWeaponType::SmallCannon},
                                             {5, 1u, CastleWeaponType::SmallCannon},
                                             {3, 2u, CastleWeaponType::Ballista}}) {
        SCOPED_TRACE(level);
        castle.SetInfo(level, -1, 1);
        ASSERT_EQ(castle.Weapons().size(), count);
        EXPECT_EQ(castle.Weapons()[0]->WeaponType, type);

        Soldier& far = PutDummy(Enemy, {0, 0, -1.5f});
        // No remainder means that the hit took a whole number of hp.
        EXPECT_EQ(std::fmod(AwaitDamageTo(far), 1.0f), 0);
        // A second enemy turns up while the first still stands, and the turret has to go on aiming
        // at the first.
        PutDummy(Enemy, {3, 0, -4});
        Game().Wait(1);
        EXPECT_EQ(castle.Weapons()[0]->TargetEnemy, &far);
        // Clears both dummies away, or the turrets of the next level could aim at one of this
        // round's.
        Battle().RemoveRemainSoldierOnMap();
    }
    // At the first level the castle has no turrets, so those of the round before have to go.
    castle.SetInfo(1, -1, -1);
    EXPECT_TRUE(castle.Weapons().empty());
}

TEST_F(BattleControllerTest, OnlyThePlayersTurretsShootWithTheDoubleDamageBought)
{
    SetRemote("is_castle_attack", true);
    OpenArena();
    Profile().IsDoubleDamage = true;
    // Both castles get the same level, so the 2 against 1 comes from the purchase alone, which
    // must not strengthen the enemy's turrets.
    for (const auto& [castle, victim, damage] :
         {std::tuple{&Map().AllyCastle, Enemy, 2}, std::tuple{&Map().EnemyCastle, Player, 1}}) {
        SCOPED_TRACE(NameOf(castle->Team));
        castle->SetInfo(2, -1, 1);
        const Vec3 before = castle->GetEntity().Position();
        // The target stands five units in front of its castle, towards the middle of the field: up
        // the z axis from the player's castle, down it from the enemy's.
        Soldier& target = PutDummy(victim, {before.x, 0, before.z + (victim == Enemy ? 5.0f : -5.0f)});
        EXPECT_EQ(AwaitDamageTo(target), damage);
        Battle().RemoveRemainSoldierOnMap();
    }
}

TEST_F(BattleControllerTest, TheSameSeedGivesTheSameBattleDrawnOrNot)
{
    // Plays six seconds from a fresh start and returns x, z and hp of each unit left, allies
    // first. The drawn run takes a picture halfway, which must not disturb the fight.
    const auto play = [this](bool isDrawn) {
        Progress progress{.waves = 30, .army = {}};
        for (const SoldierType type : SoldierKinds)
            progress.army.push_back({type, 1, 2});
        StartAt(progress);
        BeginBattle();
        DeployAll();
        Game().Wait(3);
        if (isDrawn)
            Game().Shot(folder / "battle.png");
        Game().Wait(3);

        std::vector<float> field;
        for (const auto* side : {&Battle().Allies(), &Battle().Enemies()}) {
            for (const Soldier* soldier : *side)
                field.insert(field.end(), {soldier->Position().x, soldier->Position().z, soldier->Info.unitHp});
        }
        Game().Kill();
        return field;
    };
    const std::vector<float> first = play(false);
    // With three numbers a unit, more than 15 means at least six units left, so that the
    // comparison is not one of empty fields.
    ASSERT_GT(first.size(), 15u);
    // The floats are compared exactly on purpose: the slightest drift between the two runs is a
    // failure.
    EXPECT_EQ(play(true), first);
}

} // namespace
} // namespace Pellmark
