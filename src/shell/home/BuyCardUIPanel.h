#pragma once

#include "shell/ui/BaseUI.h"

namespace Pellmark {

/// Reveals one card, until it is claimed.
class BuyCardUIPanel : public BaseUI {
public:
    static constexpr std::string_view Layout = "home/BuyCardUIPanel";
    explicit BuyCardUIPanel(Entity& entity);

    void SetInfo(bool isBuySolider);

private:
    void OnOutAnimationFinish() override;
    void Claim();

    Image& cardImg = Find<Image>("cardImg");
    Text& txtName = Find<Text>("txtName");
};

} // namespace Pellmark
