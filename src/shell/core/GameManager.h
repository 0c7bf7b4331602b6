#pragma once

#include "framework/process/ProcessManager.h"
#include "framework/singleton/Singleton.h"
#include "shell/data/LevelData.h"

#include <cstdint>
#include <memory>

namespace Vantor::Ads {
struct AdsCloseEvent;
struct AdsStartEvent;
} // namespace Vantor::Ads

namespace Pellmark {

class ObjectPooler;
class PlayerProfile;
struct BattleChestData;
struct BattleChestData2;
struct DataCollection;
struct GameConfiguration;
struct GemTroopShop;
struct LevelDatabase;
struct LuckySpinData;
struct PvpData;
struct RandomSoliderData;
struct SecretShopData;
struct ShopConfigData;
struct SoldierListData;
struct SoliderUnlockData;
struct SpriteCollection;
struct SuperBossConfig;
struct Talent2InfoData;
struct TalentInfoData;
struct TextCollection;
struct TradeSoliderData;

/// A read-only data asset.
template <class T>
using Table = std::shared_ptr<const T>;

/// All the data assets, as they were read and checked at start-up.
struct GameTables {
    static GameTables Load();

    Table<GameConfiguration> GameConfig;
    Table<DataCollection> dataCollection;
    Table<SpriteCollection> spriteCollection;
    Table<TextCollection> textCollection;
    Table<SoliderUnlockData> soliderUnlockData;
    Table<TalentInfoData> talentInfoData;
    Table<Talent2InfoData> talent2InfoData;
    Table<TradeSoliderData> tradeSoliderData;
    Table<GemTroopShop> gemTroopShop;
    Table<SecretShopData> secretShopData;
    Table<BattleChestData> BattleChestSession1;
    Table<BattleChestData> BattleChestSessionN;
    Table<BattleChestData2> BattleChestData2Session1;
    Table<BattleChestData2> BattleChestData2Session2;
    Table<LuckySpinData> SpinData;
    Table<PvpData> pvpData;
    Table<SuperBossConfig> superBossConfig;
};

/// Owns the game's state and data for the run: the profile, the timers and the tables. It saves on pause and on quit.
class GameManager : public Singleton<GameManager>, public GameTables {
public:
    GameManager(Entity& entity, GameTables tables, std::unique_ptr<ObjectPooler> pooler);
    ~GameManager() override;

    int SetUpOrder() const override { return -200; }

    /// Fetches the level that the profile is at into `levelData`.
    const LevelData& GetDataLevelCurrent();
    const WaveData& CurrentWave() const;
    bool IsLastWaveOfLevel() const;

    /// What all the enemies of the current wave are worth; rewards throughout the game scale with it.
    std::int64_t GetCurrentWaveTotalGold() const;

    ProcessManager processManager;
    std::unique_ptr<PlayerProfile> playerProfile;
    const std::unique_ptr<ObjectPooler> Pooler;

    // The entries of the data collection that the remote values have selected.
    const SoldierListData* SoldierDatas = nullptr;
    const LevelDatabase* levelDatabase = nullptr;
    const ShopConfigData* ShopData = nullptr;
    const RandomSoliderData* randomSoliderData = nullptr;

    LevelData levelData;

private:
    void Init() override;
    void OnUpdate(float dt) override;

    static void SetupApplication();
    void GetServiceConfig();
    void SetLevelAndSoldierData();
    void SelectDrawRates();

    void OnAdsWatched(const AdsStartEvent& advert);
    void OnAdsClosed(const AdsCloseEvent& advert);
    void OnApplicationPause(bool isPause);
    void OnApplicationQuit();

    /// Android reports a resume at start, although nothing was paused.
    bool firstTIme = true;
};

inline GameManager& Manager()
{
    return *GameManager::Instance;
}

} // namespace Pellmark
