#pragma once

#include "services/ads/RewardedVideo.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ButtonEffect.h"

namespace Pellmark {

/// What the two offers that nothing opens have in common: a video button with its effect, the home lucky bar put away
/// while they show, and the pop-up queue moved on when they close.
class UnopenedOffer : public BaseUI {
public:
    explicit UnopenedOffer(Entity& entity);

protected:
    /// Asks for the video, tracking `shownEvent` when it starts, and then plays the click.
    void PlayOfferVideo(std::string_view shownEvent, Callback<> onReward);
    void Close();

private:
    void OnInAnimationStart() override;
    void OnOutAnimationFinish() override;

    Image& watchVideoGo = Find<Image>("watchVideoGo");
    ButtonEffect videoButEffect{watchVideoGo};
};

} // namespace Pellmark
