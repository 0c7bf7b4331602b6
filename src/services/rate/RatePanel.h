#pragma once

#include "shell/ui/BaseUI.h"

namespace Pellmark {

/// Asks the player to rate the game.
class RatePanel : public BaseUI {
public:
    static constexpr std::string_view Layout = "services/RatePanel";

    explicit RatePanel(Entity& entity);

    /// Queues the prompt, which counts towards its limit however it is answered.
    void SetInfo();

private:
    void OnOutAnimationFinish() override;

    void LoveIt();
    void Later() { Hide(); }
    void Close();
};

} // namespace Pellmark
