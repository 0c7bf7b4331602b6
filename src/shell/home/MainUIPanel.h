#pragma once

#include "shell/ui/BaseUI.h"

#include <cstdint>

namespace Pellmark {

class Setting;
class WaveBar;

/// The top of the screen, at home and in battle: the currencies, the wave bar, the strength of both sides and Retry.
class MainUIPanel : public BaseUI {
public:
    static constexpr std::string_view Layout = "home/MainUIPanel";
    explicit MainUIPanel(Entity& entity);

    /// Resets it to the home view.
    void StartInfo();
    void SetInBattleView();
    void SetPvpInBattleView(int allyCount, int enemyCount);
    /// Leaves only the currencies and the wave bar, for the result screen.
    void SetGameOverInfo();
    void SetBuyArmyAndSlotInfo();
    void SetTimeWaveProgressInit();

    void SetGold(std::uint64_t gold);
    void SetGem(int gem) { gemTxt.SetNumber(gem); }
    void SetAllySolliderNumber(int count) { allyNumberTxt.SetNumber(count); }
    void SetEnemyNumber(int count) { enemyNumberTxt.SetNumber(count); }
    void SetGoldInBattle(int gold);
    /// Offers Retry for the fight that has just started, whatever the wave: the duel's fight button does.
    void OfferRetry();

    WaveBar& waveBar;
    Setting& setting;
    Widget& goldIconTrans = Find("goldIconTrans");
    Widget& gemIconTrans = Find("gemIconTrans");
    Widget& setttingBtn = Find("setttingBtn");
    Widget& retryButGo = Find("retryButGo");
    Widget& doubleDamageGo = Find("doubleDamageGo");

private:
    void OnStart() override;
    void OnInAnimationStart() override { ShowBalances(); }

    void GotoShopCoin();
    void GotoShopGem();
    void Retry();
    /// A battle of the campaign given up counts towards the special offer as a lost wave; a PvP fight does not.
    void ReturnHomeAfterLostWave();
    void ReturnHomeAfterRetry();

    void OnGoldChanged();
    void OnGemChanged();
    void OnSoldierCountChanged();
    /// Folds the settings away and offers Retry from the third wave on.
    void OnFightClicked();
    /// Folds the settings away and hides what only the home screen offers, for any fight.
    void FoldForBattle();

    void ShowBalances();
    void ShowCountBars(const Widget& allyPlace, const Widget& enemyPlace);

    Text& goldTxt = Find<Text>("goldTxt");
    Text& gemTxt = Find<Text>("gemTxt");
    Widget& coinBarGo = Find("coinBarGo");
    Widget& waveInfoBar = Find("waveInfoBar");
    Widget& allyBar = Find("allyBar");
    Text& allyNumberTxt = Find<Text>("allyNumberTxt");
    Widget& homeAllyPos = Find("homeAllyPos");
    Widget& battleAllyPos = Find("battleAllyPos");
    Widget& enemyBar = Find("enemyBar");
    Text& enemyNumberTxt = Find<Text>("enemyNumberTxt");
    Widget& homeEnemyPos = Find("homeEnemyPos");
    Widget& battleEnemyPos = Find("battleEnemyPos");
    Widget& versusGo = Find("versusGo");
    Widget& goldInBattleBar = Find("goldInBattleBar");
    Text& goldInBattleTxt = Find<Text>("goldInBattleTxt");
    Slider& timeWaveProgress = Find<Slider>("timeWaveProgress");
    Image& flagImg = Find<Image>("flagImg");

    /// What the counters show, on their way to the balances.
    std::uint64_t curGold = 0;
    int curGem = 0;
    Tween goldCount;
    Tween gemCount;
    /// The punch of the battle's gold.
    Tween goldTween;
};

} // namespace Pellmark
