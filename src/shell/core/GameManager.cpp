#include "shell/core/GameManager.h"

#include "economy/specialoffer/SpecialOfferProfile.h"
#include "engine/assets/Localization.h"
#include "framework/utils/Saturating.h"
#include "platform/Attribution.h"
#include "platform/Device.h"
#include "platform/LifeCycle.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsEvents.h"
#include "services/tracking/TrackingManager.h"
#include "services/userclass/UserClassificationProfile.h"
#include "shell/data/DataCollection.h"
#include "shell/data/GameConfiguration.h"
#include "shell/data/RemoteConfigManager.h"
#include "shell/pool/ObjectPooler.h"
#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/profile/Saved.h"

namespace Pellmark {

using Platform::PlatformKind;

PlayerProfile& Profile()
{
    return *Manager().playerProfile;
}

const GameConfiguration& Config()
{
    return *Manager().GameConfig;
}

GameManager::GameManager(Entity& entity, GameTables tables, std::unique_ptr<ObjectPooler> pooler)
    : Singleton(entity), GameTables(std::move(tables)), Pooler(std::move(pooler))
{
}

GameManager::~GameManager() = default;

void GameManager::Init()
{
    SetupApplication();
    // The profile builds its randomizers as it loads.
    SelectDrawRates();
    playerProfile = std::make_unique<PlayerProfile>();
    playerProfile->Load();
    GetServiceConfig();
    World::Use<Localization>().SetLanguage(Remote().IsChina ? Language::ChineseTraditional : Language::English);

    EventManager& events = EventManager::Instance();
    events.AddListener<RemoteConfigFetched>(this, &GameManager::GetServiceConfig);
    events.AddListener(this, &GameManager::OnAdsWatched);
    events.AddListener(this, &GameManager::OnAdsClosed);
    Platform::LifeCycle().paused.Add(this, &GameManager::OnApplicationPause);
    Platform::LifeCycle().quitting.Add(this, &GameManager::OnApplicationQuit);
}

void GameManager::OnUpdate(float dt)
{
    processManager.UpdateProcesses(dt);
}

void GameManager::SetupApplication()
{
    if (Platform::Device().Kind() != PlatformKind::Editor)
        Platform::Device().SetTargetFrameRate(60);
    Log::SetLevel(Log::Level::Error);
}

void GameManager::GetServiceConfig()
{
    const RemoteValues& remote = Remote();
    AdManager::Instance->SetAdsConfig({.shouldShowBanner = remote.isShowBanner,
                                       .isUserClassified = remote.IsUserClassifyApplied,
                                       .isResetInterAfterReward = remote.resetInterTimeAfterReward,
                                       .isShowInterWhenNoReward = remote.isShowInterWhenNoReward,
                                       .shouldShowInter = true,
                                       .interAdsIntervalFreeUserTime = remote.interAdsIntervalFreeUserTime,
                                       .interAdsIntervalTime = remote.interAdsIntervalTime,
                                       .interAfterRewardTime = remote.interAfterRewardTime});
    playerProfile->specialOfferProfile->GetRemoteConfig();
    SetLevelAndSoldierData();
}

void GameManager::SetLevelAndSoldierData()
{
    SoldierDatas = &dataCollection->GetSoldierListData(SaturatingSubtract(Remote().soldierDataType, 1));
    levelDatabase = &dataCollection->GetLevelDatabase(SaturatingSubtract(Remote().levelDataType, 1));
    ShopData = &dataCollection->GetShopConfigData(RemoteValues::shopDataType - 1);
    SelectDrawRates();
    GetDataLevelCurrent();

    if (const int lastWave = static_cast<int>(levelData.WaveList.size()) - 1; playerProfile->WaveIndex > lastWave) {
        Saved::ReportDamage(PlayerPrefParameter::WAVE_INDEX, "it lies past the level's last wave");
        playerProfile->WaveIndex = lastWave;
    }
}

void GameManager::SelectDrawRates()
{
    randomSoliderData = &dataCollection->GetRandomSoldierData(Remote().isCastleAttack ? 1 : 0);
}

const LevelData& GameManager::GetDataLevelCurrent()
{
    return levelData = levelDatabase->GetLevelData(playerProfile->GameLevel);
}

const WaveData& GameManager::CurrentWave() const
{
    return IsLastWaveOfLevel() ? levelData.WaveList.back()
                               : levelData.WaveList[static_cast<std::size_t>(playerProfile->WaveIndex)];
}

bool GameManager::IsLastWaveOfLevel() const
{
    return playerProfile->WaveIndex >= std::ssize(levelData.WaveList) - 1;
}

std::int64_t GameManager::GetCurrentWaveTotalGold() const
{
    const WaveData& wave = CurrentWave();
    std::int64_t total = 0;
    if (wave.waveType == WaveType::Normal) {
        for (const EnemyData& group : wave.enemyList) {
            const std::int64_t each = SoldierDatas->GetSoldierData(group.enemyType, group.levelEnemy).GetGold();
            total = SaturatingAdd(total, each * group.count);
        }
    } else {
        for (const BossEnemyData& boss : wave.bossEnemyList)
            total = SaturatingAdd(total, SaturatingCast<std::int64_t>(boss.gold));
    }
    return total;
}

void GameManager::OnAdsWatched(const AdsStartEvent& advert)
{
    if (advert.adsType == AdsType::Rewarded) {
        TrackingManager::TrackEvent("Reward_Watched");
        Platform::Attribution().SendEvent("View");
    } else if (advert.adsType == AdsType::Interstitial) {
        TrackingManager::TrackEvent("Interstitial_Watched");
        Platform::Attribution().SendEvent("AdView");
    }
}

void GameManager::OnAdsClosed(const AdsCloseEvent& advert)
{
    UserClassificationProfile& userClass = *playerProfile->UserClassifyProfle;
    if (advert.adsType == AdsType::Rewarded)
        userClass.AddVideoCount(1);
    else if (Remote().IsUserClassifyApplied && userClass.CurUserType == UserType::FreeUser)
        AdManager::Instance->SetNextInterTime(AdManager::Instance->Config().interAdsIntervalFreeUserTime);
}

void GameManager::OnApplicationPause(bool isPause)
{
    Log::Info("Application paused: {}", isPause);
    if (isPause) {
        playerProfile->Save();
        firstTIme = false;
    } else if (Platform::Device().Kind() == PlatformKind::Android && std::exchange(firstTIme, false)) {
        Log::Info("This is the first resume");
        return;
    }
    processManager.PauseProcesses(isPause);
}

void GameManager::OnApplicationQuit()
{
    Log::Info("Application quitting");
    playerProfile->Save();
}

} // namespace Pellmark
