/*
 * Waits its turn in the pop-up queue, then scrolls the collection to the last entry of the unlock
 * list, which is the newest kind. When hidden, it lets the queue move on and returns to the first
 * card, so the next announcement scrolls from there.
 */
#include "progression/reveal/UnlockNewSoliderPanel.h"

#include "framework/utils/WaitUtils.h"
#include "progression/recruit/DataRandomizeProfile.h"
#include "shell/audio/SoundController.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

namespace {

int UnlockedCount()
{
    return static_cast<int>(Profile().RandomProfile->SoliderUnlockList().size());
}

} // namespace

UnlockNewSoliderPanel::UnlockNewSoliderPanel(Entity& entity) : BaseUI(entity)
{
    OnClick("Click", this, &UnlockNewSoliderPanel::Click);
    scrollUnlockSolider.cardRevealed.Add(this, &UnlockNewSoliderPanel::OnCardRevealed);
}

void UnlockNewSoliderPanel::SetInfo(SoldierType)
{
    Ui().AddQueuePopup(*this);
}

void UnlockNewSoliderPanel::Next()
{
    // With 5 kinds unlocked this selects index 4; with none it passes -1, which UpdateSelection
    // ignores.
    scrollUnlockSolider.UpdateSelection(UnlockedCount() - 1);
}

void UnlockNewSoliderPanel::OnInAnimationStart()
{
    collectedTxt.SetKey("T_NewSoldier_Collected", UnlockedCount(), SoldierKinds.size());
    StartRoutine(CoAnnounce());
}

Routine UnlockNewSoliderPanel::CoAnnounce()
{
    btnClickGo.SetActive(false);
    co_await WaitUtils::Wait0p66Sec;
    Next();
    co_await WaitUtils::Wait0p66Sec;
    btnClickGo.SetActive(true);
}

void UnlockNewSoliderPanel::OnCardRevealed(int index)
{
    // The first card is also selected at start and after hiding, so both tests are needed to keep
    // the confetti for the newest card on screen.
    if (IsVisible() && index == UnlockedCount() - 1)
        confetti.Play();
}

void UnlockNewSoliderPanel::Click()
{
    PlayClick();
    Hide();
}

void UnlockNewSoliderPanel::OnOutAnimationFinish()
{
    Ui().GetQueue();
    scrollUnlockSolider.UpdateSelection(0);
}

} // namespace Pellmark
