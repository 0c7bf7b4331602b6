/*
 * A view of one reward that stores its place on the track, as tier and lane, but neither the
 * reward nor its state. Both are asked of the controller when needed, so SetInfo has to be called
 * again for a change to show.
 */
#pragma once

#include "economy/battlechest/BattleChestController.h"
#include "engine/ui/Ui.h"

namespace Pellmark {

/// One reward on the battle chest's track, claimed by a tap.
class BattleChestRewardInfo : public View {
public:
    BattleChestRewardInfo(Entity& entity, ChestCell cell);

    void SetInfo();
    // Does not depend on what is drawn, so the panel can count ready cells before or after a
    // redraw.
    bool IsClaimable() const { return Chest().StateOf(cell) == ClaimState::Ready; }
    void OnRewardClick();

private:
    void ShowReward(const ChestInfo2& reward);
    void ShowState(ClaimState state);

    const ChestCell cell;

    Widget& face = Find("face");
    Widget& goldBar = Find("goldBar");
    Widget& gemBar = Find("gemBar");
    Widget& soliderBar = Find("soliderBar");
    Image& goldImg = Find<Image>("goldImg");
    Image& gemImg = Find<Image>("gemImg");
    Image& soliderImg = Find<Image>("soliderImg");
    Text& goldTxt = Find<Text>("goldTxt");
    Text& gemTxt = Find<Text>("gemTxt");
    Text& xArmy = Find<Text>("xArmy");
    Widget& glowFx = Find("glowFx");
    Widget& arrowReward = Find("arrowReward");
    Widget& lockSp = Find("lockSp");
    Widget& completeSp = Find("completeSp");
};

} // namespace Pellmark
