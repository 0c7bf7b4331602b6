#pragma once

#include "shell/ui/BaseUI.h"

namespace Pellmark {

/// Asks for the player's consent to attribution, before any other pop-up that comes by itself. Closing it records no
/// answer.
class ConsentUIPanel : public BaseUI {
public:
    static constexpr std::string_view Layout = "services/ConsentUIPanel";

    explicit ConsentUIPanel(Entity& entity);

private:
    void OnStart() override;
    void OnInAnimationStart() override;
    void OnOutAnimationFinish() override;

    void OnShowConsent();
    void OnAcceptClick();
    void OnPrivacyClicked();
};

} // namespace Pellmark
