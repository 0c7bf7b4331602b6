#pragma once

#include "engine/ui/Ui.h"
#include "services/ads/RewardedVideo.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

/// A home button that offers the free upgrade straight away, for a video, without the offer's pop-up.
/// No screen holds one at present; a layout takes it up as the view "UpgradeTroopUIHome" with a "countDownTxt".
class UpgradeTroopUIHome : public View, public IMoudleRewardAds {
public:
    explicit UpgradeTroopUIHome(Entity& entity);

    void OnRewardComplete() override;
    void OnRewardSkip() override {}

    Text& countDownTxt = Find<Text>("countDownTxt");

private:
    void OnClicked();
};

} // namespace Pellmark
