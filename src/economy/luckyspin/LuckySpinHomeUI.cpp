/*
 * Keeps the wheel's home button in step with the free-spin countdown. OnStart subscribes to the
 * profile's timer, whose updates show the time left and whose end shows the free label and the
 * notification mark. CheckShow decides by wave whether the button is there and whether its
 * tutorial hint shows, and a click opens the wheel and retires the hint.
 */
#include "economy/luckyspin/LuckySpinHomeUI.h"

#include "economy/luckyspin/LuckySpinProfile.h"
#include "economy/luckyspin/LuckySpinUIPanel.h"
#include "economy/secretshop/SecretShopProfiles.h"
#include "framework/utils/TimeUtils.h"
#include "services/tracking/TrackingManager.h"
#include "shell/audio/SoundController.h"
#include "shell/data/GameConfiguration.h"
#include "shell/data/RemoteValues.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

LuckySpinHomeUI::LuckySpinHomeUI(Entity& entity) : View(entity)
{
    OnClick("OnClicked", this, &LuckySpinHomeUI::OnClicked);
}

void LuckySpinHomeUI::OnStart()
{
    LuckySpinProfile& spins = *Profile().luckySpinProfile;
    spins.NextSpinCountDown.TimeUpdateCallback.Add(this, &LuckySpinHomeUI::ShowCountDown);
    spins.CooldownFinishedCallback.Add(this, &LuckySpinHomeUI::ShowFree);
    // Draws the present state at once, as the subscriptions report only later changes. With
    // nothing left to wait for, 0 leads to the free label.
    ShowCountDown(spins.SecondsToFreeSpin());

    const Vec2 poke = tutObject.Position() + Vec2(-22, 0);
    // Yoyo runs the hint 22 units to the left and back, 0.45 seconds each way, for as long as it
    // lives.
    tutObject.MoveTo(poke, 0.45f).SetEase(Ease::InOutSine).SetLoops(Forever, LoopType::Yoyo);
}

void LuckySpinHomeUI::CheckShow()
{
    // With a start wave of 5, wave 4 gives -1 and hides the button, wave 5 gives 0 and may show
    // the hint, and wave 6 gives 1 and shows the button alone.
    const int wavesSinceOpening = Profile().WaveCount - Config().LuckySpinViewStartWave;
    const bool isShown = Remote().IsLuckySpinView && wavesSinceOpening >= 0;
    const bool hasJustOpened = isShown && wavesSinceOpening == 0;
    tutObject.SetActive(hasJustOpened && !Profile().luckySpinProfile->IsCompleteTut);
    // Runs on every check during the opening wave, which does no harm because it only sets flags
    // to true.
    if (hasJustOpened)
        MarkSecretShopsOpened();
    SetActive(isShown);
}

void LuckySpinHomeUI::MarkSecretShopsOpened()
{
    // The secret shops, which open later, then come without a first-open effect of their own.
    PlayerProfile& profile = Profile();
    for (BaseSecretShopProfile* shop : std::initializer_list<BaseSecretShopProfile*>{
             profile.secretShopProfile, profile.sercretShop2Profile, profile.secretShop3Profile})
        shop->IsOpenFirst = true;
}

void LuckySpinHomeUI::SetPosition(bool isUpgradeArmyShown)
{
    constexpr float Drop = 190;
    Root().SetPosition({0, isUpgradeArmyShown ? -Drop : 0});
}

void LuckySpinHomeUI::ShowCountDown(int seconds)
{
    // Decided by the time alone, not by the spin state, so the countdown also shows while a video
    // spin is on offer.
    if (seconds <= 0) {
        ShowFree();
        return;
    }
    countDownTxt.SetText(TimeUtils::FormatTime(seconds));
    noti.SetActive(false);
}

void LuckySpinHomeUI::ShowFree()
{
    countDownTxt.SetKey("T_Free");
    noti.SetActive(true);
}

void LuckySpinHomeUI::OnClicked()
{
    if (tutObject.IsActive()) {
        tutObject.SetActive(false);
        // Set only if the hint was showing; CheckShow then keeps it hidden. The flag reaches
        // storage with the profile's next Save.
        Profile().luckySpinProfile->IsCompleteTut = true;
    }
    Ui().LuckySpinPanel->Show();
    PlayClick();
    TrackingManager::TrackEvent(TrackingEvent::LUCKY_SPIN_HOME_CLICK);
}

} // namespace Pellmark
