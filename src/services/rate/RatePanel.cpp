/*
 * Wires the prompt's three buttons and passes it through the popup queue: SetInfo puts it in, each
 * answer hides it, and the end of its closing animation turns to the queue again.
 */
#include "services/rate/RatePanel.h"

#include "platform/Device.h"
#include "shell/audio/SoundController.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

RatePanel::RatePanel(Entity& entity) : BaseUI(entity)
{
    OnClick("LoveIt", this, &RatePanel::LoveIt);
    OnClick("Later", this, &RatePanel::Later);
    OnClick("Close", this, &RatePanel::Close);
}

void RatePanel::SetInfo()
{
    ++Profile().ShowRateCount;
    Ui().AddQueuePopup(*this);
}

void RatePanel::LoveIt()
{
    PlayClick();
    // Set on the tap alone, since nothing here learns whether a rating was really given.
    Profile().IsRate = true;
    Platform::DeviceService& device = Platform::Device();
    if (device.Kind() == Platform::PlatformKind::IPhone)
        device.RequestReview();
    else
        device.OpenUrl(device.Build().storePageUrl);
    Hide();
}

void RatePanel::Close()
{
    PlayClick();
    Hide();
}

void RatePanel::OnOutAnimationFinish()
{
    Ui().GetQueue();
}

} // namespace Pellmark
