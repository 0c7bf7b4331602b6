#include "bench/BattleField.h"

#include "battle/controller/BattleController.h"
#include "battle/map/MapController.h"
#include "battle/units/Soldier.h"
#include "bench/Allocations.h"
#include "engine/navigation/NavAgent.h"
#include "shell/core/GameController.h"
#include "shell/profile/PlayerPrefParameter.h"

#include <unistd.h>

#include <limits>
#include <stdexcept>

namespace Pellmark::Bench {

namespace {

/// Nothing on the field should die while it is measured.
constexpr float Untouchable = 1e30f;
/// Long enough for the front ranks of a clash to meet.
constexpr double WarmUpSeconds = 4;
/// The pools have stopped growing once no step has allocated for this long. A step that allocates every time keeps
/// the field from settling, and then shows in the figures, since settling gives up after the longest wait.
constexpr int SettledSteps = 120 * 60;
constexpr int MostSettlingSteps = 600 * 60;
constexpr float Spacing = 0.9f;

/// Between neighbours in the ranks of a march. Close, as the field squeezes every footprint to make room for a thousand
/// units: the closer the ranks, the farther apart the two armies stand, and the longer they march.
constexpr float MarchSpacing = 0.2f;
/// Kept between the ranks and the edges of the field.
constexpr float EdgeRoom = 0.3f;
/// A sight reaches past a body's middle to the edge of its box, and both fronts move on within the step.
constexpr float SightMargin = 0.5f;
/// A unit sent into the battle steps about this far forward before it sets off, so it is sent in that far behind its
/// place.
constexpr float EntryStep = 1;
/// Long enough for every unit to have stepped in and set off.
constexpr double MostSecondsToSetOff = 5;

template <class Is>
int CountUnits(Is is)
{
    int count = 0;
    for (const auto* side : {&Battle().Allies(), &Battle().Enemies()})
        count += static_cast<int>(std::ranges::count_if(*side, is));
    return count;
}

/// Rows of units around a point, mixing every kind.
void Muster(TeamType team, Vec3 centre, int count)
{
    const int perRow = 20;
    for (int i = 0; i < count; ++i) {
        const SoldierType type = SoldierKinds[static_cast<std::size_t>(i) % SoldierKinds.size()];
        const int row = i / perRow;
        const int column = i % perRow;
        const Vec3 offset{(static_cast<float>(column) - perRow / 2.0f) * Spacing, 0,
                          static_cast<float>(row) * Spacing * (team == TeamType::Player ? 1.0f : -1.0f)};
        Soldier& soldier = Battle().Spawn(team, type, 4, centre + offset);
        soldier.Info.unitHp = Untouchable;
    }
}

/// The way a side faces along the field, towards the other side's castle.
Vec3 Onwards(TeamType team)
{
    const float allyOnwards = Map().data.enemyCastle.position.z > Map().data.allyCastle.position.z ? 1.0f : -1.0f;
    return {0, 0, team == TeamType::Player ? allyOnwards : -allyOnwards};
}

/// How far a point lies along the field, from the player's end towards the enemy's.
float AlongField(Vec3 point)
{
    return glm::dot(point, Onwards(TeamType::Player));
}

/// Where the `index`th unit of a side stands in a march, counted from its front rank: ranks across the whole width of
/// the field, the last of them at the side's own end.
Vec3 RankPlace(TeamType team, int index, int count)
{
    const Rect ground = Map().data.ground;
    const int perRow = static_cast<int>((ground.Size().x - 2 * EdgeRoom) / MarchSpacing) + 1;
    const int rows = (count + perRow - 1) / perRow;
    const int fromBack = rows - 1 - index / perRow;
    const int column = index % perRow;
    const Vec3 onwards = Onwards(team);
    const float end = onwards.z > 0 ? ground.min.y : ground.max.y;
    const float x =
        ground.Centre().x + (static_cast<float>(column) - static_cast<float>(perRow - 1) / 2) * MarchSpacing;
    return Vec3(x, 0, end) + onwards * (EdgeRoom + static_cast<float>(fromBack) * MarchSpacing);
}

} // namespace

/// Steps until the pools have grown to hold the most projectiles, effects and listeners that the battle has at once.
/// A pool grows only when it is drawn on more than ever before, which a battle of the real game does in its first
/// crowded moments; the growth is not part of a settled step. A march is drawn up again whenever its fronts would
/// meet, as it is when measured, and that step does not count.
void BattleField::Settle()
{
    int quiet = 0;
    for (int step = 0; step < MostSettlingSteps && quiet < SettledSteps; ++step) {
        if (formation == Formation::March && FrontsMeet())
            Remuster();
        const std::uint64_t before = AllocationCount();
        driver->Step();
        quiet = AllocationCount() > before ? 0 : quiet + 1;
    }
}

BattleField::BattleField(int units, Formation formation)
    : units(units), formation(formation),
      saveFolder(std::filesystem::temp_directory_path() / fmt::format("pellmark-bench-{}", getpid()))
{
    std::filesystem::remove_all(saveFolder);
    DriverOptions options;
    options.saveFolder = saveFolder;
    driver.emplace(options);
    driver->Set(PlayerPrefParameter::FINISHED_TUT_WAVE_INDEX, 9999);
    driver->Set(PlayerPrefParameter::WAVE_COUNT, 30);
    driver->Start();

    driver->Tap("MainBottomUIPanel.OnFightClick");
    driver->WaitFor([] { return Controller().State == GameState::InBattle && !Controller().IsLoadingMap(); }, 10,
                    "the battle");
    Controller().StopSpawnEnemyCoroutine();
    Battle().remainAllyCount = Battle().remainEnemyCount = 1'000'000;
    Map().StartWave(BattleType::Normal, Untouchable, Untouchable);

    if (formation == Formation::Clash) {
        Muster(TeamType::Player, Map().GetAllySpawnPos(), units / 2);
        Muster(TeamType::Enemy, Map().GetStartPos(1), units - units / 2);
        driver->Wait(WarmUpSeconds);
    } else {
        DrawUp();
    }
    Settle();
}

/// Each side in ranks at its own end of the field. Those who see least far stand nearest the enemy, so that the
/// march lasts as long as the field allows. They are sent in a step behind their places, and once all of them are on
/// their way they are put back in them.
void BattleField::DrawUp()
{
    for (const TeamType team : {TeamType::Player, TeamType::Enemy}) {
        const int count = team == TeamType::Player ? units / 2 : units - units / 2;
        std::vector<Soldier*> side;
        for (int i = 0; i < count; ++i) {
            const SoldierType type = SoldierKinds[static_cast<std::size_t>(i) % SoldierKinds.size()];
            Soldier& soldier = Battle().Spawn(team, type, 4, RankPlace(team, i, count) - Onwards(team) * EntryStep);
            soldier.Info.unitHp = Untouchable;
            side.push_back(&soldier);
        }
        std::ranges::stable_sort(side, {}, [](const Soldier* soldier) { return soldier->Info.viewRange; });
        for (int i = 0; i < count; ++i)
            ranks.push_back({side[static_cast<std::size_t>(i)], RankPlace(team, i, count)});
    }
    driver->WaitFor([this] { return Walking() == Alive(); }, MostSecondsToSetOff, "the march");
    if (Sighted() > 0)
        throw std::runtime_error("the armies caught sight of each other as they set off");
    Remuster();
}

void BattleField::Remuster()
{
    for (const Place& place : ranks)
        place.soldier->GetEntity().SetPosition(place.position);
    driver->Step();
}

bool BattleField::FrontsMeet() const
{
    // Along the field: the foremost unit of each side, and the farthest that one of them sees. No enemy is nearer
    // than it is along the field, so a sight that falls short of the other front falls short of every enemy.
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    float allyFront = -Infinity;
    float allySight = -Infinity;
    for (const Soldier* ally : Battle().Allies()) {
        const float along = AlongField(ally->Position());
        allyFront = std::max(allyFront, along);
        allySight = std::max(allySight, along + ally->Info.viewRange);
    }
    float enemyFront = Infinity;
    float enemySight = Infinity;
    for (const Soldier* enemy : Battle().Enemies()) {
        const float along = AlongField(enemy->Position());
        enemyFront = std::min(enemyFront, along);
        enemySight = std::min(enemySight, along - enemy->Info.viewRange);
    }
    return allySight + SightMargin > enemyFront || enemySight - SightMargin < allyFront;
}

BattleField::~BattleField()
{
    driver->Quit();
    driver.reset();
    std::filesystem::remove_all(saveFolder);
}

int BattleField::Alive() const
{
    return static_cast<int>(Battle().Allies().size() + Battle().Enemies().size());
}

int BattleField::Walking() const
{
    return CountUnits([](const Soldier* soldier) { return soldier->GetEntity().Find<NavAgent>()->IsWalking(); });
}

int BattleField::Fighting() const
{
    return CountUnits([](const Soldier* soldier) {
        return soldier->TargetType == AttackTargetType::Enemy && soldier->TargetEnemy &&
               soldier->isTargetInAttackRange();
    });
}

int BattleField::Sighted() const
{
    return CountUnits([](const Soldier* soldier) { return soldier->TargetType == AttackTargetType::Enemy; });
}

} // namespace Pellmark::Bench
