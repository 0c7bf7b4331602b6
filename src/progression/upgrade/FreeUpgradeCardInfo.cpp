/*
 * Fills one upgrade card from the profile and lets a rewarded video raise its kind by a level.
 * SetInfo picks the pictures, name and stars for the current level. A click takes the ticket of
 * the unpaid offer before the video starts, and the reward hands that ticket back with the card's
 * kind; a refused grant leaves the panels as they are.
 */
#include "progression/upgrade/FreeUpgradeCardInfo.h"

#include "progression/recruit/SoliderUpgradeInfo.h"
#include "progression/upgrade/FreeUpgradeTroopController.h"
#include "progression/upgrade/FreeUpgradeTroopPanel2.h"
#include "services/ads/RewardedVideo.h"
#include "shell/audio/SoundController.h"
#include "shell/core/GameManager.h"
#include "shell/data/SpriteCollection.h"
#include "shell/home/MainBottomUIPanel.h"
#include "shell/home/MainRightUIPanel.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

FreeUpgradeCardInfo::FreeUpgradeCardInfo(Entity& entity) : View(entity)
{
    OnClick("OnUpgradeVideoClick", this, &FreeUpgradeCardInfo::OnUpgradeVideoClick);
}

void FreeUpgradeCardInfo::SetInfo(SoldierType type)
{
    kind = type;
    const int level = Profile().LevelOf(type);
    const SpriteCollection& sprites = *Manager().spriteCollection;
    face.SetSprite(sprites.cardFaces[type]);
    solderImg.SetSprite(sprites.GetSoldierSprite(type, level));
    nameTxt.SetKey(SoliderUpgradeInfo::Of(type, level).Name);
    SetInfoStart(level);
}

void FreeUpgradeCardInfo::SetInfoStart(int level)
{
    const std::vector<std::string>& sprites = Manager().spriteCollection->ingameStarList;
    const int starCount = static_cast<int>(stars.size());
    const int n = std::min(level, MaxUpgradeLevel);
    // With five stars and a long enough list, level 7 gives 6 / 5 + 1 = 2: two stars take entry 2
    // and the third pulses in it. Level 5 would give 1, but its next star already belongs to the
    // second round, hence the special case.
    const int band = std::min(n == 5 ? 2 : (n - 1) / starCount + 1, static_cast<int>(sprites.size()) - 1);
    const auto show = [&](int star, int entry) {
        stars[static_cast<std::size_t>(star)]->SetSprite(sprites[static_cast<std::size_t>(entry)]);
    };

    // Ends an earlier pulse and resets the scales first, so the new one starts from full size.
    StopAnim();
    if (n == starCount) {
        colorStarCount = -1;
        for (int i = 0; i < starCount; ++i)
            show(i, 0);
    } else {
        colorStarCount = (n - 1) % starCount;
        for (int i = 0; i < starCount; ++i)
            show(i, i <= colorStarCount ? band : 0);
    }
    // The star to earn next, which stays inside the row when the last star is the one just coloured.
    const int next = std::min(colorStarCount + 1, starCount - 1);
    show(next, band);
    tween = stars[static_cast<std::size_t>(next)]->ScaleTo(1.3f, 0.25f).SetLoops(Forever, LoopType::Yoyo);
}

void FreeUpgradeCardInfo::StopAnim()
{
    tween.Kill();
    for (Image* star : stars)
        star->SetScale(1);
}

void FreeUpgradeCardInfo::OnUpgradeVideoClick()
{
    PlayClick();
    const std::optional<FreeUpgradeTicket> ticket = FreeUpgrade().TicketForPopup();
    if (!ticket || !FreeUpgrade().CanUpgrade()) {
        Ui().freeUpgradeTroopPanel2->Hide();
        return;
    }
    // The ticket is copied into the callback: if another offer has started by the time the reward
    // comes, the numbers differ and nothing is granted.
    PlayRewardedVideo({.place = RewardAdsPlace::FreeUpgradeTroop2,
                       .onReward = {this, [this, ticket = *ticket] { OnRewardComplete(ticket); }},
                       .shownEvent = TrackedEvent(TrackingEvent::REWARD_FREE_UPGRADE_TROOP2),
                       .inEditor = InEditor::RewardOnly});
}

void FreeUpgradeCardInfo::OnRewardComplete(FreeUpgradeTicket ticket)
{
    if (!FreeUpgrade().UpgradeCard(ticket, kind))
        return;
    Ui().freeUpgradeTroopPanel2->Hide();
    Ui().MainRightPanel->HideUpgradeButton();
    Ui().MainBottomUiPanel->OnUpgraded();
}

} // namespace Pellmark
