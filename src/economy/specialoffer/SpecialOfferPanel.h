#pragma once

#include "shell/ui/BaseUI.h"

namespace Pellmark {

class SpecialCardItem;
struct SpecialOfferTimeEvent;

/// The pop-up from which the special offer's package is taken. It queues itself whenever a period starts.
class SpecialOfferPanel : public BaseUI {
public:
    static constexpr std::string_view Layout = "specialoffer/SpecialOfferPanel";

    explicit SpecialOfferPanel(Entity& entity);

    void ShowSpecialOpenFirst();

private:
    void OnCreate() override;
    void OnInAnimationStart() override;
    void OnOutAnimationFinish() override;

    void OnTime(const SpecialOfferTimeEvent& time);
    void Withdraw();
    void BuyOfferClick();
    void CloseClick();

    Widget& angleSoliderGo = Find("angleSoliderGo");
    Widget& dragonSoliderGo = Find("dragonSoliderGo");
    Text& nameTxt = Find<Text>("nameTxt");
    Text& countDownTxt = Find<Text>("countDownTxt");
    Text& goldTxt = Find<Text>("goldTxt");
    Image& coinPack = Find<Image>("coinPack");
    std::vector<SpecialCardItem*> specialCardItems;
};

} // namespace Pellmark
