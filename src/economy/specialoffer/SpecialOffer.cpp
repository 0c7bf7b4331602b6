/*
 * Keeps the home screen's offer button in step with the offer through events: the start and end of
 * a period refresh its icon and visibility, and time events set the countdown text. At its own
 * start it also has the controller resume a period that the profile still holds.
 */
#include "economy/specialoffer/SpecialOffer.h"

#include "economy/specialoffer/SpecialOfferController.h"
#include "economy/specialoffer/SpecialOfferEvents.h"
#include "economy/specialoffer/SpecialOfferPanel.h"
#include "economy/specialoffer/SpecialOfferProfile.h"
#include "framework/utils/TimeUtils.h"
#include "services/tracking/TrackingManager.h"
#include "shell/audio/SoundController.h"
#include "shell/core/GameController.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

SpecialOffer::SpecialOffer(Entity& entity) : View(entity)
{
    OnClick("Click", this, &SpecialOffer::Click);
}

void SpecialOffer::OnStart()
{
    EventManager& events = EventManager::Instance();
    events.AddListener<StartSpecialOfferEvent>(this, &SpecialOffer::Refresh);
    events.AddListener<EndSpecialOfferEvent>(this, &SpecialOffer::Refresh);
    events.AddListener(this, &SpecialOffer::OnTime);

    // The listeners are added before this, since resuming a period raises StartSpecialOfferEvent
    // at once.
    if (Profile().specialOfferProfile->IsShow)
        Controller().SpecialOffectController->CheckSpecialOfferStartGame();
    // When nothing is resumed no event arrives, and the button must still match the profile.
    Refresh();
}

void SpecialOffer::Refresh()
{
    const SpecialOfferProfile& offer = *Profile().specialOfferProfile;
    specialOfferIcon1.SetActive(!offer.IsFirstOfferTaken);
    specialOfferIcon2.SetActive(offer.IsFirstOfferTaken);
    SetActive(offer.IsShow && offer.SpecialOfferIsRunning());
}

void SpecialOffer::OnTime(const SpecialOfferTimeEvent& time)
{
    countDownTxt.SetText(TimeUtils::FormatTime(time.TimeProcess));
}

void SpecialOffer::Click()
{
    TrackingManager::TrackEvent(TrackingEvent::SPECIAL_OFFER_CLICK, {{TrackingParameter::Click, "click"}});
    PlayClick();
    Ui().specialOfferPanel->Show();
}

} // namespace Pellmark
