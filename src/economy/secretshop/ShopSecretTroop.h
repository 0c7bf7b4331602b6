#pragma once

#include "engine/ui/Ui.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

class SingleOfferView;

/// The secret shop's entry in the shop's list. It follows the home screen's button, and takes no room without one.
class ShopSecretTroop : public View {
public:
    explicit ShopSecretTroop(Entity& entity);

private:
    void Refresh();
    void Click();

    SingleOfferView& singleOffer;
    Widget& barSecret1 = Find("barSecret1");
    Widget& barSecret2 = Find("barSecret2");
    Widget& barSecret3 = Find("barSecret3");
    Text& countDownTxt = Find<Text>("countDownTxt");
    Text& countDown2Txt = Find<Text>("countDown2Txt");
    Text& countDown3Txt = Find<Text>("countDown3Txt");
    Widget& videoButtonGo = Find("videoButtonGo");
};

} // namespace Pellmark
