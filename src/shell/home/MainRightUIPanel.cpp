/*
 * Mounts the right column's features and runs its free-upgrade button. The offer and its countdown
 * belong to a shared controller; the panel subscribes to the countdown as it comes in and leaves
 * it as it goes out. A click opens one of two panels or plays a video, depending on the remote
 * form and the controller's answer.
 */
#include "shell/home/MainRightUIPanel.h"

#include "battle/superboss/SuperBossUI.h"
#include "economy/luckyspin/LuckySpinHomeUI.h"
#include "framework/utils/TimeUtils.h"
#include "progression/talents/Talent.h"
#include "progression/upgrade/FreeUpgradeTroopController.h"
#include "progression/upgrade/FreeUpgradeTroopPanel.h"
#include "progression/upgrade/FreeUpgradeTroopPanel2.h"
#include "shell/audio/SoundController.h"
#include "shell/data/RemoteValues.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

namespace {

bool IsSecondForm()
{
    return Remote().freeUpgradeType == FreeUpgradeType::FreeUpgrade2;
}

} // namespace

MainRightUIPanel::MainRightUIPanel(Entity& entity)
    : BaseUI(entity), luckySpinHomeUI(Mount<LuckySpinHomeUI>("LuckySpinHomeUI")),
      superBoss(Mount<SuperBossUI>("SuperBossUI")), talentBut(Mount<Talent>("Talent"))
{
    OnClick("OnUpgradeTroopClick", this, &MainRightUIPanel::OnUpgradeTroopClick);
}

void MainRightUIPanel::OnStart()
{
    endText = Localize("T_End");
}

void MainRightUIPanel::OnInAnimationStart()
{
    CheckFreeUpgrade();
    talentBut.CheckShowTalent();
}

void MainRightUIPanel::OnOutAnimationStart()
{
    // Ends the subscription made in CheckFreeUpgrade, so a hidden column gets no more ticks.
    CountDownProcessPause& countDown = FreeUpgrade().TimeCountDown();
    countDown.TimeUpdateCallback.Remove(this);
    countDown.TerminateCallback.Remove(this);
}

void MainRightUIPanel::HideUpgradeButton()
{
    isShowFreeUpgrade = false;
    freeUpgradeBut.SetActive(false);
}

void MainRightUIPanel::CheckFreeUpgrade()
{
    FreeUpgradeTroopController& offer = FreeUpgrade();
    // With no offer running, one may start here, and in the second form its soldiers are drawn at
    // once. A running offer is carried on instead of being started anew.
    if (!offer.IsEventShowing()) {
        isShowFreeUpgrade = offer.CheckStartUpgradeEvent();
        if (isShowFreeUpgrade && IsSecondForm())
            offer.RandomSoliderFreeUpgrade2();
    } else if (!Profile().CheckAllSoldierMaxLevel()) {
        isShowFreeUpgrade = true;
        offer.CheckInitSoliderType();
    }
    freeUpgradeBut.SetActive(isShowFreeUpgrade);
    // Writes the time now, without waiting for the first tick.
    if (isShowFreeUpgrade)
        ShowFreeUpgradeTime(offer.TimeCountDown().Current);

    CountDownProcessPause& countDown = offer.TimeCountDown();
    // Removing first keeps a second entrance, with no exit between, from subscribing twice.
    countDown.TimeUpdateCallback.Remove(this);
    countDown.TerminateCallback.Remove(this);
    countDown.TimeUpdateCallback.Add(this, &MainRightUIPanel::ShowFreeUpgradeTime);
    countDown.TerminateCallback.Add(this, &MainRightUIPanel::HideUpgradeButton);
}

void MainRightUIPanel::ShowFreeUpgradeTime(int seconds)
{
    const std::string time = TimeUtils::FormatTime(seconds);
    upgradeTpoopCountdownTxt.SetText(time);
    Ui().freeUpgradeTroopPanel2->SetCountDown(endText + " " + time);
}

void MainRightUIPanel::OnUpgradeTroopClick()
{
    PlayClick();
    // After HideUpgradeButton a late click makes its sound and does nothing more.
    if (!isShowFreeUpgrade)
        return;
    // Asked in both forms, though only the first form uses the answer to choose between its panel
    // and the video.
    const bool isFirstClick = FreeUpgrade().CheckShowPopup();
    if (IsSecondForm())
        Ui().freeUpgradeTroopPanel2->Show();
    else if (isFirstClick)
        Ui().freeUpgradeTroopPanel->Show();
    else
        PlayFreeUpgradeVideo(FreeUpgrade().TicketForVideo());
}

} // namespace Pellmark
