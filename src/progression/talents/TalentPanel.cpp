/*
 * Runs the talent screen, where gold or a watched video starts a roll that ends on one talent.
 * Both ways ask the talent controller whether a roll may begin, tell it which kind has begun, and
 * then share one coroutine that walks the highlight and fetches the result at its end. Opening has
 * two stages: newly unlocked tiles are locked again as the panel starts to come in, and their
 * unlock effect plays once it is in.
 */
#include "progression/talents/TalentPanel.h"

#include "framework/random/ListExtensions.h"
#include "framework/utils/DeviceUtils.h"
#include "framework/utils/TimeUtils.h"
#include "progression/talents/Talent2Controller.h"
#include "progression/talents/TalentData.h"
#include "progression/talents/TalentItem.h"
#include "progression/talents/TalentLook.h"
#include "shell/audio/SoundController.h"
#include "shell/core/GameManager.h"

namespace Pellmark {

namespace {

/// The highlight walks for three seconds.
constexpr int WalkSteps = 30;
constexpr float StepSeconds = 0.1f;

} // namespace

// Tile() finds a tile by the index of its talent type, so the tiles have to come in the order of
// the enum; at() throws if there are too few.
TalentPanel::TalentPanel(Entity& entity) : BaseUI(entity), talentItemList(MountAll<TalentItem>("TalentItem"))
{
    OnClick("UpdateTalentByGold", this, &TalentPanel::UpdateTalentByGold);
    OnClick("UpgradeTalentByVideo", this, &TalentPanel::UpgradeTalentByVideo);
    OnClick("Close", this, &TalentPanel::Hide);
}

void TalentPanel::SetVideoButAvaiable()
{
    Talents().EndVideoCooldown();
}

void TalentPanel::OnStart()
{
    for (const TalentConfig& config : Manager().talentInfoData->TalentConfigs) {
        TalentItem& tile = Tile(config.talentType);
        tile.SetInfo(config);
        if (Talents().CheckUnlockTalentItem(config.talentType))
            tile.SetInfoUnlock();
        else
            tile.SetInfoLock();
    }
    Talents().videoCooldownChanged.Add(this, &TalentPanel::CheckVideoAvaiable);
    // Shows the present state at once, without waiting for the cooldown to change.
    CheckVideoAvaiable();
    if (DeviceUtils::IsTablet())
        Find("body").SetScale(0.85f);
}

void TalentPanel::OnInAnimationStart()
{
    ShowPrice();
    // The exchange empties the profile's list as it is read, so an unlock is shown on one opening
    // only.
    for (const TalentUnlockInfo& unlock : std::exchange(Talents().talentProfile.talentUnlockInfo, {})) {
        if (!unlock.IsOpen) {
            Tile(unlock.talentType).SetLockInit();
            newTalents.push_back(unlock.talentType);
        }
    }
}

void TalentPanel::OnInAnimationFinish()
{
    for (const TalentType type : std::exchange(newTalents, {}))
        StartRoutine(Tile(type).IeUnlockFx());
}

void TalentPanel::UpdateTalentByGold()
{
    if (Talents().CanRoll() && Talents().CanAffordRoll()) {
        Talents().BeginGoldRoll();
        StartRoutine(CoRoll());
    }
    PlayClick();
}

void TalentPanel::UpgradeTalentByVideo()
{
    if (!Talents().CanRoll() || !Talents().IsVideoAvailable())
        return;
    PlayRewardedVideo(TalentLook::Video(RewardAdsPlace::TalentPanel, TrackingEvent::REWARD_SHOW_UPGRADE_TALENT,
                                        {this, &TalentPanel::OnRewardComplete}));
    PlayClick();
}

void TalentPanel::OnRewardComplete()
{
    // The reward arrives some time after the tap, so whether a roll may begin is asked again.
    if (!Talents().CanRoll())
        return;
    Talents().BeginVideoRoll();
    StartRoutine(CoRoll());
}

Routine TalentPanel::CoRoll()
{
    HideInfoBars();
    // A reference to the profile's own list: the shuffles below reorder what gets saved. It must
    // not be empty, since the first step reads position 0 at once.
    std::vector<TalentType>& unlocked = Talents().talentProfile.TalentUnlockList;
    std::size_t position = 0;
    for (int step = 0; step < WalkSteps; ++step) {
        Tile(unlocked[position]).SetSelectItem();
        co_await Seconds(StepSeconds);
        // Each pass shows every unlocked talent once before the order changes. With 4 talents, 30
        // steps make seven full passes and two tiles of an eighth.
        if (++position == unlocked.size()) {
            position = 0;
            Shuffle(unlocked);
        }
    }
    // The result comes from FinishRoll, not from the tile where the walk stopped.
    Tile(Talents().FinishRoll()).SetInfoRandom();
    ShowPrice();
}

void TalentPanel::ShowPrice()
{
    goldTxt.SetText(std::to_string(Talents().talentProfile.PriceUpgradeCurrent));
    goldBut.SetSprite(Talents().CanAffordRoll() ? TalentLook::GoldButton : TalentLook::OffButton);
}

void TalentPanel::CheckVideoAvaiable()
{
    const bool isAvailable = Talents().IsVideoAvailable();
    videoBut.SetSprite(isAvailable ? TalentLook::VideoButton : TalentLook::OffButton);
    videoBar.SetActive(isAvailable);
    countDownBar.SetActive(!isAvailable);
    countDownTxt.SetText(Localize("T_FreeIn") + " " +
                         TimeUtils::FormatTime(Talents().talentProfile.VideoCountDownTime));
}

void TalentPanel::HideInfoBars()
{
    for (TalentItem* tile : talentItemList)
        tile->HideInfoBar();
}

} // namespace Pellmark
