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
    void ReturnHomeAfterRetry();
    void ReturnToPvpAfterRetry();

    void OnGoldChanged();
    void OnGemChanged();
    void OnSoldierCountChanged();
    /// Folds the settings away, hides what only the home screen offers, and offers Retry. PvP fights too.
    void OnFightClicked();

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
