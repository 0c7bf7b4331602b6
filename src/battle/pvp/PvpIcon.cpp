/*
 * Draws the PvP button of the home screen and opens the PvP panel from it. SetInfo picks the look:
 * hidden when the remote settings switch PvP off, open when the controller reports it unlocked,
 * and otherwise locked or hidden through SetInfoShowIcon. The notice mark is handled apart from
 * the look: a PvpFreeResetPlayerEvent lights it and a click puts it out.
 */
#include "battle/pvp/PvpIcon.h"

#include "battle/pvp/Pvp2Panel.h"
#include "battle/pvp/PvpController.h"
#include "battle/pvp/PvpEvents.h"
#include "battle/pvp/PvpUIPanel.h"
#include "framework/utils/ColorUtils.h"
#include "services/tracking/TrackingManager.h"
#include "shell/audio/SoundController.h"
#include "shell/core/GameController.h"
#include "shell/data/RemoteValues.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

namespace {

constexpr Color LockedTint = Color::Rgb(0x494949);

PvpController& Pvp()
{
    return *Controller().PvpTotalController;
}

} // namespace

void ShowPvpPanel()
{
    if (Remote().pvpType != PvpType::Pvp1)
        Ui().pvp2Panel->Show();
    else
        Ui().pvpUIPanel->Show();
}

PvpIcon::PvpIcon(Entity& entity) : View(entity)
{
    OnClick("Click", this, &PvpIcon::Click);
    EventManager::Instance().AddListener<PvpFreeResetPlayerEvent>(this, &PvpIcon::OnFreeReset);
}

void PvpIcon::OnStart()
{
    if (!Remote().IsPVPView)
        SetActive(false);
}

void PvpIcon::OnFreeReset()
{
    notiGo.SetActive(true);
}

void PvpIcon::SetInfo()
{
    if (!Remote().IsPVPView) {
        SetActive(false);
        return;
    }
    SetActive(true);
    // Set before the look is chosen: SetInfoShowIcon leaves the text alone, while SetUnlockedLook
    // replaces it.
    levelUnlockTxt.SetText("Lv 4.4");
    if (Pvp().CheckUnlockPvpPref())
        SetUnlockedLook();
    else
        SetInfoShowIcon();
}

void PvpIcon::SetUnlockedLook()
{
    fxPvp.SetActive(true);
    lockGo.SetActive(false);
    levelUnlockTxt.SetText("PvP");
    icon.SetColor(ColorUtils::Shown);
    Bar.SetActive(false);
}

void PvpIcon::SetInfoShowIcon()
{
    if (!Pvp().CheckShowPvpIcon()) {
        SetActive(false);
        return;
    }
    fxPvp.SetActive(false);
    SetActive(true);
    lockGo.SetActive(true);
    levelUnlockTxt.SetActive(true);
    icon.SetColor(LockedTint);
}

void PvpIcon::Click()
{
    // The mark goes out and the click sounds even while PvP is locked; the panel and the tracking
    // need the unlock.
    notiGo.SetActive(false);
    if (Pvp().CheckUnlockPvpPref()) {
        ShowPvpPanel();
        TrackingManager::TrackEvent(TrackingEvent::PVP, {{TrackingParameter::Click, "click"}});
    }
    PlayClick();
}

} // namespace Pellmark
