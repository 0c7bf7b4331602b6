#pragma once

#include "framework/singleton/Singleton.h"
#include "shell/data/LevelData.h"

#include <memory>
#include <string>
#include <vector>

namespace Pellmark {

class BaseModuleController;
class BattleChestController;
class BattleController;
class DailyRewardController;
class FlyChestController;
class FreeUpgradeTroopController;
class GemTroopController;
class MapLoader;
class PvpController;
class SecretShop2Controller;
class SpecialOfferController;
class SuperBossController;
class Talent2Controller;
class TradeSoldierController;
class VideoUpgradeReplaceController;

enum class GameState : std::uint8_t {
    /// At home, or after a win with more waves left in the level.
    PreBattle,
    InBattle,
    /// After a loss, or a win of the level's last wave, until the result screen is left.
    Finished,
};

constexpr auto EnumNames(GameState)
{
    return std::array{"PreBattle", "InBattle", "Finished"};
}

/// Owns the flow of the game: its state, its feature modules and the loaded map.
/// The battle's routines run on this component, and all of them stop when a wave ends.
class GameController : public Singleton<GameController> {
public:
    explicit GameController(Entity& entity);
    ~GameController() override;

    int SetUpOrder() const override { return -100; }

    void NextWave();
    /// Moves to the next level and starts its battle.
    void NextLevel();
    /// Gives the running battle up as lost.
    void RestartWave();
    void StopSpawnEnemyCoroutine() { StopAllRoutines(); }

    /// No battle is under way: none is loading or being fought, and the last one's result screen has been left; and one
    /// may start (`BattleController::CanStartBattle`). The home screen answers only then.
    bool IsAtHome() const;

    /// Counts a rewarded offer that the player passed over.
    void CheckSkipRewardAds();

    /// Makes that map scene the loaded one, then calls back; at once if it already is.
    void CheckLoadMap(std::string mapName, Callback<> onMapLoaded = {});
    /// The same for the current level's map.
    void CheckLoadLevelMap(Callback<> onMapLoaded = {});
    bool IsLoadingMap() const;

    /// A rough length of a wave: each group after the first waits as many seconds as the group before
    /// it has soldiers in a row, three at most.
    float CalculateTotalWaveTime(const std::vector<EnemyData>& groups) const;
    float CalculateEnemyGroupWaitSpawnTime(const std::vector<EnemyData>& groups, int index) const;

    GameState State = GameState::PreBattle;
    /// The type of the last normal wave that began to spawn.
    WaveType waveType = WaveType::Normal;
    /// One army card may be had for a video between two battles.
    bool IsWatchVideoUnlockCard = false;
    int RewardSkipCount = 0;

    /// Hosts the routines of modules that must outlast the end of a wave.
    Component& lastingRoutines;

    // The feature modules, in the order they are built.
    TradeSoldierController* tradeSoldierController = nullptr;
    FreeUpgradeTroopController* FreeUpgradeTrooopController = nullptr;
    SpecialOfferController* SpecialOffectController = nullptr;
    SecretShop2Controller* secretShop2Controller = nullptr;
    DailyRewardController* dailyRewardController = nullptr;
    BattleChestController* battleChestController = nullptr;
    GemTroopController* gemTroopController = nullptr;
    BattleController* battleController = nullptr;
    SuperBossController* superBossController = nullptr;
    Talent2Controller* TalentTotalController = nullptr;
    FlyChestController* flyChestController = nullptr;
    PvpController* PvpTotalController = nullptr;
    VideoUpgradeReplaceController* videoUpgradeReplaceController = nullptr;

private:
    template <class T>
    T* Build();

    void Init() override;
    void OnStart() override;

    MapLoader& mapLoader;
    std::vector<std::unique_ptr<BaseModuleController>> modules;
};

inline GameController& Controller()
{
    return *GameController::Instance;
}

} // namespace Pellmark
