#pragma once

#include "engine/ui/Ui.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

struct SpecialOfferTimeEvent;

/// The home screen's button for the running special offer.
class SpecialOffer : public View {
public:
    explicit SpecialOffer(Entity& entity);

    /// It starts before the home screen, which may switch it off.
    int SetUpOrder() const override { return -1; }

    /// Shows it exactly while a period runs.
    void Refresh();

private:
    void OnStart() override;
    void OnTime(const SpecialOfferTimeEvent& time);
    void Click();

    Text& countDownTxt = Find<Text>("countDownTxt");
    Widget& specialOfferIcon1 = Find("specialOfferIcon1");
    Widget& specialOfferIcon2 = Find("specialOfferIcon2");
};

} // namespace Pellmark
