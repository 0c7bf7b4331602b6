/*
 * Shows or hides the talent button and its badge, and sends a tap to the panel of the talent
 * system that the remote values choose. Only the army-wide system gets a badge.
 */
#include "progression/talents/Talent.h"

#include "progression/talents/Talent2Controller.h"
#include "progression/talents/Talent2Panel.h"
#include "progression/talents/TalentPanel.h"
#include "shell/audio/SoundController.h"
#include "shell/data/RemoteValues.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

namespace {

bool IsArmyWide()
{
    return Remote().talentRemoteType == TalentRemoteType::Talent1;
}

} // namespace

Talent::Talent(Entity& entity) : View(entity)
{
    OnClick("Click", this, &Talent::Click);
}

void Talent::CheckShowTalent()
{
    SetActive(Remote().IsTalentView && Talents().CheckShowTalent());
    // Clearing the old pulse first keeps repeated calls from stacking endless tweens.
    HideBadge();
    if (Remote().IsTalentView && IsArmyWide() && !Talents().talentProfile.talentUnlockInfo.empty()) {
        noti.SetActive(true);
        noti.ScaleTo(1.2f, 0.3f).SetLoops(Forever, LoopType::Yoyo);
    }
}

void Talent::Click()
{
    HideBadge();
    if (IsArmyWide())
        Ui().talentPanel->Show();
    else
        Ui().talent2Panel->Show();
    PlayClick();
}

void Talent::HideBadge()
{
    // The tween goes before the scale is reset, since a live one would overwrite it.
    noti.KillTweens();
    noti.SetScale(1);
    noti.SetActive(false);
}

} // namespace Pellmark
