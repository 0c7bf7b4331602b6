/*
 * Settles the outcome when the reel starts, not when it stops: Spin starts the reel and records
 * the result as owed, and OnSpinComplete then shows the total and brings up the buttons. Claim
 * pays what is owed, refreshes the talent row and hides the panel. A reroll goes through Spin
 * again and owes the new outcome.
 */
#include "progression/talents/RerollPanel.h"

#include "framework/events/EventManager.h"
#include "framework/utils/DeviceUtils.h"
#include "progression/talents/RerollSpin.h"
#include "progression/talents/Talent2Controller.h"
#include "progression/talents/Talent2Item.h"
#include "progression/talents/Talent2Panel.h"
#include "progression/talents/TalentLook.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

namespace {

constexpr EnumArray<UpdateTalentType, const char*> StatNames{{"T_Talent_Damage", "T_Talent_AtkSpeed", "T_HP"}};

} // namespace

RerollPanel::RerollPanel(Entity& entity) : BaseUI(entity), rerollSpin(Mount<RerollSpin>("RerollSpin"))
{
    OnClick("OnClaimClick", this, &RerollPanel::OnClaimClick);
    OnClick("OnRerollVideoClick", this, &RerollPanel::OnRerollVideoClick);
    OnClick("OnClose", this, &RerollPanel::OnClose);
}

void RerollPanel::SetInfo(UpdateTalentType updateTalentType, std::string_view soliderSp, int index)
{
    stat = updateTalentType;
    row = index;
    // Backdrops are matched to stats by position, so their order in the layout must follow
    // UpdateTalentType. The active one also lends txt2 its colour.
    for (std::size_t i = 0; i < backdrops.size(); ++i)
        backdrops[i]->SetActive(i == IndexOf(stat));
    rerollSpin.SetIconRerollSpin(stat);
    iconUpradeImg.SetSprite(TalentLook::StatIcon(stat));
    soliderImag.SetSprite(soliderSp);
    txt1.SetText(fmt::format("{}: {}%", Localize(StatNames[stat]), PercentInit()));
    txt2.SetColor(backdrops.at(IndexOf(stat))->GetColor());
    ButtonBarGo.SetActive(false);
    isClosing = false;
    Show();
    Spin(0.5f);
}

void RerollPanel::OnStart()
{
    EventManager::Instance().AddListener<RerollSpinCompleteEvent>(this, &RerollPanel::OnSpinComplete);
    if (DeviceUtils::IsTablet())
        Find("body").SetScale(0.9f);
}

void RerollPanel::OnOutAnimationFinish()
{
    StopAllRoutines();
    rerollSpin.SetPositionInit();
}

void RerollPanel::OnClaimClick()
{
    // The outcome is already owed while the reel turns, so without this test a click could claim
    // it before the player has seen it.
    if (!rerollSpin.IsSpinning())
        Claim();
}

void RerollPanel::OnRerollVideoClick()
{
    if (rerollSpin.IsSpinning())
        return;
    RewardedVideo video = TalentLook::Video(RewardAdsPlace::RerollPanel, TrackingEvent::REWARD_SHOW_REROLL_POPUP,
                                            {this, &RerollPanel::OnRewardComplete});
    // The old total is masked while the video runs. Skipping brings it back, as that outcome still
    // stands; a reward leads to Spin, which masks it again.
    video.onStarted = {this, &RerollPanel::HideTotal};
    video.onSkip = {this, &RerollPanel::ShowTotal};
    PlayRewardedVideo(video);
}

void RerollPanel::OnClose()
{
    if (isClosing)
        return;
    // While the reel turns, the pop-up waits to close until the player has seen what it stops on.
    if (rerollSpin.IsSpinning())
        isClosing = true;
    else
        Claim();
}

void RerollPanel::Claim()
{
    // Granting comes before the refresh, so that the row is updated after the stat has risen.
    upgrade.Grant();
    Ui().talent2Panel->talent2ItemList.at(row)->UpdateTalentData(stat);
    Hide();
}

void RerollPanel::Spin(float delay)
{
    HideTotal();
    rerollSpin.SpinStart(row, delay);
    // This relies on SpinStart having drawn the result by the time it returns.
    const RerollSpinCompleteEvent& outcome = rerollSpin.Outcome();
    upgrade.Owe({.talents = {.gain = StatGain{.row = row, .stat = stat, .real = outcome.Real, .fake = outcome.Fake}}});
}

void RerollPanel::OnSpinComplete()
{
    ShowTotal();
    txt2.SetScale(1.5f);
    txt2.ScaleTo(1, 0.35f).SetEase(Ease::OutBack);
    // The flag is read when the half second is over, so a close pressed during the spin is carried
    // out here, after the total has been on view.
    After(0.5f, {this, [this] {
                     if (isClosing)
                         Claim();
                     else
                         ButtonBarGo.SetActive(true);
                 }});
}

void RerollPanel::ShowTotal()
{
    // A present 12 and a gain of 5 give 17. The sum holds only before the grant, since PercentInit
    // would then include the gain already.
    txt2.SetText("+" + TalentLook::Percent(PercentInit() + rerollSpin.Outcome().Fake));
}

void RerollPanel::HideTotal()
{
    txt2.SetText("???");
}

int RerollPanel::PercentInit() const
{
    return Talents().GetPercent(row, stat).fake;
}

} // namespace Pellmark
