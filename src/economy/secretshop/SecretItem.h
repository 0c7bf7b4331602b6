/*
 * Declares the view that joins one slot of a secret shop's cycle to its widgets and its video
 * button.
 */
#pragma once

#include "economy/secretshop/SecretShopCycle.h"
#include "progression/recruit/SoldierPortrait.h"

namespace Pellmark {

/// One offer in the secret shop's pop-up, with the button for its video.
class SecretItem : public View {
public:
    explicit SecretItem(Entity& entity);

    // Must run before the button is tapped, since cycle is null until then. Only the shop's
    // address is kept, so the shop has to outlive its use here.
    void SetSoliderInfo(SecretShopCycle& shop, std::size_t slot);

private:
    void Refresh();
    void OnWatchVideoClick();
    void OnRewardComplete(const SecretShopCycle::Order& order);

    SecretShopCycle* cycle = nullptr;
    std::size_t ItemIndex = 0;

    Widget& soliderBar = Find("soliderBar");
    Widget& goldBar = Find("goldBar");
    SoldierPortrait& portrait = Mount<SoldierPortrait>("portrait");
    Text& nameTxt = Find<Text>("nameTxt");
    Text& xSoliderTxt = Find<Text>("xSoliderTxt");
    Text& goldTxt = Find<Text>("goldTxt");
    Widget& Frame = Find("Frame");
    Widget& fadeGo = Find("fadeGo");
    Widget& videoGo = Find("videoGo");
};

} // namespace Pellmark
