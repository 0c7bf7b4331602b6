#include "bench/BattleField.h"

#include "battle/controller/BattleController.h"
#include "battle/map/MapController.h"
#include "battle/units/Soldier.h"
#include "bench/Allocations.h"
#include "engine/navigation/NavAgent.h"
#include "shell/core/GameController.h"
#include "shell/profile/PlayerPrefParameter.h"

#include <unistd.h>

namespace Pellmark::Bench {

namespace {

/// Nothing on the field should die while it is measured.
constexpr float Untouchable = 1e30f;
/// Long enough for the front ranks to meet.
constexpr double WarmUpSeconds = 4;
/// The pools have stopped growing once no step has allocated for this long. A step that allocates every time keeps
/// the field from settling, and then shows in the figures, since settling gives up after the longest wait.
constexpr int SettledSteps = 120 * 60;
constexpr int MostSettlingSteps = 600 * 60;
constexpr float Spacing = 0.9f;

/// Steps until the pools have grown to hold the most projectiles, effects and listeners that the fight has at once. A
/// pool grows only when it is drawn on more than ever before, which a battle of the real game does in its first
/// crowded moments; the growth is not part of a settled step.
void Settle(Driver& game)
{
    int quiet = 0;
    for (int step = 0; step < MostSettlingSteps && quiet < SettledSteps; ++step) {
        const std::uint64_t before = AllocationCount();
        game.Step();
        quiet = AllocationCount() > before ? 0 : quiet + 1;
    }
}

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

} // namespace

BattleField::BattleField(int units)
    : units(units), saveFolder(std::filesystem::temp_directory_path() / fmt::format("pellmark-bench-{}", getpid()))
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

    Muster(TeamType::Player, Map().GetAllySpawnPos(), units / 2);
    Muster(TeamType::Enemy, Map().GetStartPos(1), units - units / 2);
    driver->Wait(WarmUpSeconds);
    Settle(*driver);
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

} // namespace Pellmark::Bench
