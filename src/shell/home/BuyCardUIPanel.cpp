/*
 * Shows the card panel and, on a claim, checks the daily reward, resets the home screen and hides
 * itself. The army button is redrawn once the closing animation has ended.
 */
#include "shell/home/BuyCardUIPanel.h"

#include "economy/daily/DailyRewardPanel.h"
#include "shell/audio/SoundController.h"
#include "shell/home/MainBottomUIPanel.h"
#include "shell/home/MainUIPanel.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

namespace {

constexpr std::string_view SoliderSprite = "portraits/swordsman_1";

} // namespace

BuyCardUIPanel::BuyCardUIPanel(Entity& entity) : BaseUI(entity)
{
    OnClick("Claim", this, &BuyCardUIPanel::Claim);
}

void BuyCardUIPanel::SetInfo(bool isBuySolider)
{
    // Without this flag the picture stays as it was last set, and the name is hidden.
    if (isBuySolider)
        cardImg.SetSprite(SoliderSprite);
    txtName.SetActive(isBuySolider);
    Show();
}

void BuyCardUIPanel::Claim()
{
    PlayClick();
    Ui().dailyRewardPanel->CheckShowDailyReward();
    Ui().mainUIPanel->StartInfo();
    Hide();
}

void BuyCardUIPanel::OnOutAnimationFinish()
{
    Ui().MainBottomUiPanel->SetBtnArmyStatus();
}

} // namespace Pellmark
