/*
 * Shows one soldier kind's talents and runs the button that upgrades them. A tap either pays gold
 * or plays a rewarded video, and both ways end in OpenReroll, which hands a drawn stat and the
 * row's index to the reroll panel. The button follows the gold balance, except that a watched
 * video switches it off until CheckAnimationStart brings it back. SetInfo has to run first, as the
 * other methods rely on the index and kind it stores.
 */
#include "progression/talents/Talent2Item.h"

#include "framework/events/EventManager.h"
#include "framework/utils/NumberConverter.h"
#include "progression/talents/RerollPanel.h"
#include "progression/talents/Talent2Controller.h"
#include "progression/talents/Talent2Panel.h"
#include "progression/talents/TalentData.h"
#include "progression/talents/TalentEvents.h"
#include "progression/talents/TalentLook.h"
#include "shell/core/GameManager.h"
#include "shell/data/SoliderUnlockData.h"
#include "shell/data/SpriteCollection.h"
#include "shell/data/TextCollection.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

using enum UpdateButtonState;

Talent2Item::Talent2Item(Entity& entity) : View(entity)
{
    OnClick("UpgradeClick", this, &Talent2Item::UpgradeClick);
}

void Talent2Item::SetInfo(int rowIndex)
{
    const SoliderUnlockData& unlocks = *Manager().soliderUnlockData;
    index = rowIndex;
    soliderType = unlocks.soliderList.at(index);
    levelUnlockTxt.SetKey("T_Talent_UnlockWave", unlocks.levelUnlockList.at(index));
    SetSoliderSprite();
    ShowProgress();
    FollowBalance();
    // All rows draw on one balance, so gold spent in one may change what the others can offer.
    EventManager::Instance().AddListener<UpgradeTalentByGoldEvent>(this, &Talent2Item::SetButtonState);
}

void Talent2Item::CheckUnlock()
{
    // Either is enough: the wave has been reached, or the profile already has the soldier
    // unlocked.
    const bool isUnlock = Talents().CheckUnlockTalentItem(index) || Profile().GetSoldier(soliderType).IsUnlocked;
    levelUnlockTxt.SetActive(!isUnlock);
    lockImgGo.SetActive(!isUnlock);
    soliderImg.SetGreyed(!isUnlock);
    butImg.SetActive(isUnlock);
    updateInfoBar.SetActive(isUnlock);
}

void Talent2Item::SetSoliderSprite()
{
    const int level = Profile().LevelOf(soliderType);
    soliderImg.SetSprite(Manager().spriteCollection->GetSoldierSprite(soliderType, level));
    nameTxt.SetKey(Manager().textCollection->GetSoldierDesc(soliderType, level));
}

void Talent2Item::CheckAnimationStart()
{
    // Enough gold revives a switched-off button even without a battle. Otherwise the state stays
    // as it was, so reopening the panel doesn't earn another video.
    if (Ui().talent2Panel->IsInBattle || Talents().CheckEnoughtGold(index))
        FollowBalance();
}

void Talent2Item::UpdateTalentData(UpdateTalentType stat)
{
    ShowProgress();
    Text& raised = *percentTxts[stat];
    raised.SetScale(1.8f);
    raised.ScaleTo(1, 0.5f).SetDelay(0.2f).SetEase(Ease::OutBack);
}

void Talent2Item::UpgradeClick()
{
    // In the NoUpdate state neither branch runs, and the tap does nothing.
    if (updateButState == UpdateGold) {
        UpgradeByGold();
    } else if (updateButState == UpdateVideo) {
        PlayRewardedVideo(TalentLook::Video(RewardAdsPlace::Talent2Panel, TrackingEvent::REWARD_SHOW_TALEN2_POPUP,
                                            {this, &Talent2Item::OnRewardComplete}));
    }
}

void Talent2Item::UpgradeByGold()
{
    // The balance may have changed since the button was last set, so it is checked again. A
    // shortfall charges nothing and turns the button into a video offer.
    if (!Talents().CheckEnoughtGold(index)) {
        SetState(UpdateVideo);
        return;
    }
    Talents().UpdateGold(index);
    OpenReroll();
    // Raised after the payment, so that the rows compare the reduced balance with the new price.
    EventManager::Instance().Raise(UpgradeTalentByGoldEvent{});
}

void Talent2Item::OnRewardComplete()
{
    // A video leaves both the gold and the row's price untouched.
    OpenReroll();
    SetState(NoUpdate);
}

void Talent2Item::OpenReroll()
{
    // Only the stat is drawn here; the percent is drawn when the reel starts.
    Ui().rerollPanel->SetInfo(Manager().talent2InfoData->RandomTalentIndexUpdate(), soliderImg.SpriteName(), index);
}

void Talent2Item::SetButtonState()
{
    // A row that has used its video stays off when another row is upgraded.
    if (updateButState != NoUpdate)
        FollowBalance();
}

void Talent2Item::FollowBalance()
{
    SetState(Talents().CheckEnoughtGold(index) ? UpdateGold : UpdateVideo);
}

void Talent2Item::SetState(UpdateButtonState state)
{
    // The order must match UpdateButtonState, whose value is the index.
    constexpr std::array sprites{TalentLook::GoldButton, TalentLook::VideoButton, TalentLook::OffButton};
    updateButState = state;
    butImg.SetSprite(sprites.at(IndexOf(state)));
    videoBar.SetActive(state == UpdateVideo);
    // A switched-off button still shows its gold price.
    updateGoldBar.SetActive(state != UpdateVideo);
    goldUpgradeTxt.SetText(NumberConverter::ToStringN0(Talents().GetGoldUpgrade(index)));
}

void Talent2Item::ShowProgress()
{
    levelTxt.SetNumber(Talents().GetLevel(index));
    levelBarGo.SetActive(Talents().GetLevel(index) != 0);
    for (const UpdateTalentType stat : EnumValues<UpdateTalentType>()) {
        const TalentPercent percent = Talents().GetPercent(index, stat);
        // The real percent decides whether there is anything to show, but the fake one is printed.
        // A stat with a real percent of 0 stays blank.
        percentTxts[stat]->SetText(percent.real != 0 ? TalentLook::Percent(percent.fake) : "");
    }
}

} // namespace Pellmark
