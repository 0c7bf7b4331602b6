/*
 * Moves the top of the screen between home, battle and result, and lets the gold and gem numbers
 * run towards the profile's balances. StartInfo sets up home, a fight event folds the home parts
 * away, SetInBattleView and SetPvpInBattleView arrange the battle, and SetGameOverInfo clears it.
 * curGold and curGem hold the numbers on screen, not the balances. Retry leaves a battle through
 * an ad call and ends in StartInfo again.
 */
#include "shell/home/MainUIPanel.h"

#include "battle/controller/BattleController.h"
#include "battle/hud/InBattleBottomUIPanel.h"
#include "battle/hud/WaveBar.h"
#include "battle/pvp/PvpEvents.h"
#include "battle/result/AfterBattle.h"
#include "battle/superboss/SuperBossUI.h"
#include "economy/battlechest/BattleChest.h"
#include "economy/luckyspin/LuckySpinHomeUI.h"
#include "economy/secretshop/SecretShop2.h"
#include "economy/secretshop/SecretShop3.h"
#include "economy/secretshop/SecretShopPanel.h"
#include "economy/shop/ShopUIPanel.h"
#include "economy/specialoffer/SpecialOffer.h"
#include "economy/specialoffer/SpecialOfferProfile.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/DeviceUtils.h"
#include "framework/utils/NumberConverter.h"
#include "progression/summon/CheckWaveProfile.h"
#include "services/ads/AdManager.h"
#include "services/tracking/TrackingManager.h"
#include "shell/audio/SoundController.h"
#include "shell/camera/CameraController.h"
#include "shell/core/GameController.h"
#include "shell/core/GameEvents.h"
#include "shell/core/GameManager.h"
#include "shell/home/HomeScreen.h"
#include "shell/home/MainBottomUIPanel.h"
#include "shell/home/MainLeftUIPanel.h"
#include "shell/home/MainRightUIPanel.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/profile/ProfileEvents.h"
#include "shell/settings/Setting.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

namespace {

constexpr float CountSeconds = 1;

/// The amount that lies that share of the way, without overflow.
template <class Amount>
Amount Between(Amount from, Amount to, float share)
{
    // Returns the target itself, because a double can't hold every large 64-bit amount exactly.
    if (share >= 1)
        return to;
    const auto part = [share](Amount gap) { return static_cast<Amount>(static_cast<double>(gap) * share); };
    // The smaller amount is always taken from the larger, so an unsigned gap can't wrap round.
    // From 100 to 40 at a share of 0.5, the gap is 60, its part 30 and the result 70.
    return to >= from ? from + part(to - from) : from - part(from - to);
}

/// The gold and gem counters open the shop at their tab, once the first waves are behind and no battle is under way.
void OpenShopFromCounter(ShopPositionType position)
{
    if (!HomeScreen::IsPastFirstWaves() || !Controller().IsAtHome())
        return;
    Ui().ShopPanel->Show(position);
    TrackingManager::TrackEvent(TrackingEvent::SHOP_CLICK);
}

} // namespace

MainUIPanel::MainUIPanel(Entity& entity)
    : BaseUI(entity), waveBar(Mount<WaveBar>("WaveBar")), setting(Mount<Setting>("Setting"))
{
    OnClick("GotoShopCoin", this, &MainUIPanel::GotoShopCoin);
    OnClick("GotoShopGem", this, &MainUIPanel::GotoShopGem);
    OnClick("Retry", this, &MainUIPanel::Retry);
}

void MainUIPanel::OnStart()
{
    // Sets curGold and curGem before the listeners are added, so the first change counts on from
    // the real balance.
    ShowBalances();
    // Reaches into the bottom, left and right panels, so they must exist by the time this panel
    // starts.
    StartInfo();
    waveBar.SetNextLevel();
    Ui().MainLeftPanel->secretShop2.CheckTimeSecretShop();

    EventManager& events = EventManager::Instance();
    events.AddListener<ChangeGoldEvent>(this, &MainUIPanel::OnGoldChanged);
    events.AddListener<ChangeGemEvent>(this, &MainUIPanel::OnGemChanged);
    events.AddListener<FightClickEvent>(this, &MainUIPanel::OnFightClicked);
    events.AddListener<PvpFightBattleEvent>(this, &MainUIPanel::FoldForBattle);
    events.AddListener<SoldierCountChangedEvent>(this, &MainUIPanel::OnSoldierCountChanged);

    if (DeviceUtils::IsTablet()) {
        coinBarGo.SetScale(HomeScreen::TabletScale);
        waveInfoBar.SetScale(HomeScreen::TabletScale);
    }
}

void MainUIPanel::StartInfo()
{
    Sound().ChangeBackgroundMusic(SoundType::Home, HomeScreen::MusicVolume);

    retryButGo.SetActive(false);
    waveBar.SetActive(true);
    setttingBtn.SetActive(true);
    SetGoldInBattle(0);
    // Refills the bar and resets its colours before it is hidden below, so nothing of the last
    // battle is left on it.
    SetTimeWaveProgressInit();

    ShowCountBars(homeAllyPos, homeEnemyPos);
    timeWaveProgress.SetActive(false);
    goldInBattleBar.SetActive(false);
    doubleDamageGo.SetActive(Profile().IsDoubleDamage);
    versusGo.SetActive(true);

    SetAllySolliderNumber(Profile().CalculateTotalSoldier());
    SetEnemyNumber(Manager().levelData.GetTotalEnemyCount(Profile().WaveIndex));

    Ui().MainBottomUiPanel->SetActiveLuckyPoint();
    Ui().MainLeftPanel->battleChest.SetInfoBattleWin();
    Ui().MainRightPanel->luckySpinHomeUI.CheckShow();
    Ui().MainLeftPanel->specialOffer.Refresh();
    Ui().MainRightPanel->superBoss.Show(true);
}

void MainUIPanel::SetInBattleView()
{
    ShowCountBars(battleAllyPos, battleEnemyPos);
    goldInBattleBar.SetActive(true);
    versusGo.SetActive(false);
    Ui().MainRightPanel->superBoss.Show(false);
    SetTimeWaveProgressInit();
}

void MainUIPanel::SetPvpInBattleView(int allyCount, int enemyCount)
{
    SetAllySolliderNumber(allyCount);
    SetEnemyNumber(enemyCount);
    SetInBattleView();
    // Has to follow SetInBattleView, which has just switched this bar on.
    goldInBattleBar.SetActive(false);
    waveBar.SetActive(false);
}

void MainUIPanel::SetGameOverInfo()
{
    Ui().MainLeftPanel->specialOffer.SetActive(false);
    for (Widget* part : {&retryButGo, &allyBar, &enemyBar, &goldInBattleBar, &versusGo, &setttingBtn})
        part->SetActive(false);
    timeWaveProgress.SetActive(false);
    waveBar.SetActive(true);
    // Raised last, so a listener such as InGameHackUI can hide the wave bar again; raised earlier,
    // the line above would undo that.
    EventManager::Instance().Raise(SetGameOverInfoEvent{});
}

void MainUIPanel::SetBuyArmyAndSlotInfo()
{
    SetGameOverInfo();
    // Has to come after SetGameOverInfo, which shows the wave bar.
    waveBar.SetActive(false);
}

void MainUIPanel::SetTimeWaveProgressInit()
{
    timeWaveProgress.SetValue(1);
    timeWaveProgress.FillImage().SetColor(ColorUtils::Orange);
    flagImg.SetColor(ColorUtils::Orange);
}

void MainUIPanel::ShowCountBars(const Widget& allyPlace, const Widget& enemyPlace)
{
    // The two places serve as markers: the same bars are moved between their home and battle
    // positions.
    allyBar.SetActive(true);
    allyBar.SetPosition(allyPlace.Position());
    enemyBar.SetActive(true);
    enemyBar.SetPosition(enemyPlace.Position());
}

void MainUIPanel::SetGold(std::uint64_t gold)
{
    goldTxt.SetText(NumberConverter::ToStringN0(gold));
}

void MainUIPanel::SetGoldInBattle(int gold)
{
    goldInBattleTxt.SetNumber(gold);
    // Two loops of 0.08 seconds make a pop of 0.16. None starts while one is running, since it
    // would begin at an enlarged size and return to that.
    if (!goldTween.IsActive())
        goldTween = goldInBattleTxt.ScaleTo(1.2f, 0.08f).SetLoops(2, LoopType::Yoyo);
}

void MainUIPanel::ShowBalances()
{
    SetGold(curGold = Profile().Gold());
    SetGem(curGem = Profile().Gem());
}

void MainUIPanel::OnGoldChanged()
{
    // The old count is stopped where it stands and the new one goes on from curGold, so the number
    // doesn't jump. If a count from 100 to 200 has reached 150 when the balance becomes 300, the
    // next runs from 150 to 300.
    goldCount.Kill();
    goldCount = Tweens::Progress(*this, CountSeconds, [this, from = curGold, to = Profile().Gold()](float share) {
        SetGold(curGold = Between(from, to, share));
    });
    // Reads the balance afresh, so the count ends on the profile's figure and not on the one
    // captured at its start.
    goldCount.OnComplete({this, [this] { SetGold(curGold = Profile().Gold()); }});
}

void MainUIPanel::OnGemChanged()
{
    // Works as the gold count does but with its own tween, so both can run at once.
    gemCount.Kill();
    gemCount = Tweens::Progress(*this, CountSeconds, [this, from = curGem, to = Profile().Gem()](float share) {
        SetGem(curGem = Between(from, to, share));
    });
    gemCount.OnComplete({this, [this] { SetGem(curGem = Profile().Gem()); }});
}

void MainUIPanel::OnSoldierCountChanged()
{
    SetAllySolliderNumber(Profile().CalculateTotalSoldier());
}

void MainUIPanel::OnFightClicked()
{
    FoldForBattle();
    // Follows the wave fight alone: the PvP event goes straight to FoldForBattle and leaves Retry
    // as it was.
    retryButGo.SetActive(HomeScreen::IsPastFirstWaves());
}

void MainUIPanel::FoldForBattle()
{
    setting.DoIn();
    setttingBtn.SetActive(false);
    Ui().MainLeftPanel->secretShopPanel.SetActiveBar(false);
    Ui().MainLeftPanel->secretShop3.SetActiveBar(false);
}

void MainUIPanel::OfferRetry()
{
    // Shows Retry without the first-waves test that OnFightClicked makes.
    retryButGo.SetActive(true);
}

void MainUIPanel::GotoShopCoin()
{
    PlayClick();
    OpenShopFromCounter(ShopPositionType::Coin);
}

void MainUIPanel::GotoShopGem()
{
    PlayClick();
    OpenShopFromCounter(ShopPositionType::Gem);
}

void MainUIPanel::Retry()
{
    PlayClick();
    if (Controller().State != GameState::InBattle)
        return;
    // Read before RestartWave, so the choice of callback rests on the battle being left.
    const bool isPvp = Battle().battleType == BattleType::Pvp;
    Controller().RestartWave();
    // The return home is not done here but in the callback handed to the ad call.
    AdManager::Instance->ShowInterstitialAds(
        {this, isPvp ? &MainUIPanel::ReturnHomeAfterRetry : &MainUIPanel::ReturnHomeAfterLostWave});
}

void MainUIPanel::ReturnHomeAfterLostWave()
{
    // A retried wave counts as lost for the special offer; a PvP battle skips this step and goes
    // straight to the shared way home.
    Profile().specialOfferProfile->AddLoseWaveCount(1);
    AfterBattle::CheckSpecialOffer(false);
    ReturnHomeAfterRetry();
}

void MainUIPanel::ReturnHomeAfterRetry()
{
    Ui().InBattleBottomUiPanel->Hide();
    Ui().SetHomeUI();
    CameraController::Instance->SetHomeCamera();
    Controller().CheckSkipRewardAds();

    // Counted after a PvP retry too, since both ways home pass through here.
    Profile().checkWaveProfile->AddCountLose();
    Ui().CheckShowSummonSpecial();
    Ui().CheckShowUpgradeSolierAndTradeSolider();
    Ui().GetQueue();

    // Comes last, so the home view is drawn from the profile as the steps above left it.
    StartInfo();
}

} // namespace Pellmark
