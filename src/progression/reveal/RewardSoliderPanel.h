#pragma once

#include "progression/recruit/CardUIItem.h"
#include "progression/recruit/SoliderUpgradeInfo.h"
#include "progression/reveal/ChestView.h"
#include "shell/profile/PendingRewards.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ConfettiBurst.h"

namespace Pellmark {

/// Opens a chest on a card of soldiers or a heap of gems, and hands them over when it closes.
/// Both ways in save the profile, so take the payment or mark the gift as taken first.
class RewardSoliderPanel : public BaseUI {
public:
    static constexpr std::string_view Layout = "cards/RewardSoliderPanel";

    explicit RewardSoliderPanel(Entity& entity);

    void SetInfo(SellSoliderData solData, SoliderUpgradeInfo info, float size, ChestType chest, bool fromShop);
    void SetInfoGemReward(int gem);

private:
    ChestView& Chest() const { return chestType == ChestType::Normal ? ChestNormal : ChestEpic; }
    /// The card or the gem bar.
    Widget& Prize() const { return gemReward != 0 ? gemBarRect : cardUIItem.RectTransform(); }

    void OnInAnimationStart() override;
    void OnInAnimationFinish() override;
    void OnOutAnimationStart() override;
    void OnOutAnimationFinish() override;

    Routine CoReveal();
    void RandomX2();

    ChestView& ChestNormal = Mount<ChestView>("ChestNormal");
    ChestView& ChestEpic = Mount<ChestView>("ChestEpic");
    Widget& chestStart = Find("chestStart");
    Widget& chestOpen = Find("chestOpen");
    Widget& cardStartPos = Find("cardStartPos");
    Widget& cardEndPos = Find("cardEndPos");
    Widget& glow = Find("glow");
    CardUIItem& cardUIItem = Mount<CardUIItem>("cardUIItem");
    Widget& gemBarRect = Find("gemBarRect");
    Text& gemTxt = Find<Text>("gemTxt");
    Widget& collectBut = Find("collectBut");
    ConfettiBurst& confetti = Mount<ConfettiBurst>("confetti");

    SellSoliderData soliderData;
    SoliderUpgradeInfo soliderUpgradeInfo;
    ChestType chestType = ChestType::Normal;
    bool isFromShop = false;
    /// 0 for a reward of soldiers.
    int gemReward = 0;
    PendingReward reward;
};

} // namespace Pellmark
