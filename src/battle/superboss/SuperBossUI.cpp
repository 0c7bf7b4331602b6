/*
 * Drives the home-screen button from two inputs: the boss's phase, given through SetInfo, and
 * whether the home screen is up, given through Show. Both end in Present, which sets the button's
 * alpha and whether it can be pressed, so the two may arrive in either order. A press reaches
 * FightSuperBoss, which starts the battle only in the Leaving phase.
 */
#include "battle/superboss/SuperBossUI.h"

#include "battle/controller/BattleController.h"
#include "framework/utils/TimeUtils.h"
#include "shell/audio/SoundController.h"
#include "shell/core/GameController.h"
#include "shell/core/GameEvents.h"
#include "shell/home/HomeScreen.h"

namespace Pellmark {

namespace {

const char* const ComingBgSprite = "ui/round_quiet";
const char* const LeavingBgSprite = "ui/round_red";
constexpr Color ComingColor = Color::Rgb(0x5B6B8F);
constexpr Color LeavingColor = Color::Rgb(0xE8362E);
constexpr float PulseScale = 1.1f;
constexpr float PulseTime = 0.3f;

} // namespace

SuperBossUI::SuperBossUI(Entity& entity) : View(entity)
{
    OnClick("FightSuperBoss", this, &SuperBossUI::FightSuperBoss);
}

void SuperBossUI::SetInfo(SuperBossState newState)
{
    const bool wasShown = isShown;
    state = newState;
    switch (newState) {
    case SuperBossState::Coming:
        SetActive(true);
        commingInTxt.SetActive(true);
        commingInTxt.SetKey("T_SuperBoss_1");
        leaveInTxt.SetActive(false);
        bgImg.SetSprite(ComingBgSprite);
        countDownBgImg.SetColor(ComingColor);
        SetPulse(false);
        bossBut.SetInteractable(false);
        // Replays the last wish of the home screen, so a phase that begins during a battle leaves
        // the button transparent until Show(true).
        Present(isHomeView);
        return;
    case SuperBossState::Leaving:
        SetActive(true);
        commingInTxt.SetActive(false);
        leaveInTxt.SetActive(true);
        leaveInTxt.SetKey("T_SuperBoss_2");
        bgImg.SetSprite(LeavingBgSprite);
        countDownBgImg.SetColor(LeavingColor);
        SetPulse(true);
        bossBut.SetInteractable(wasShown);
        Present(isHomeView);
        return;
    case SuperBossState::Off:
    case SuperBossState::WaitToShow:
        SetPulse(false);
        SetActive(false);
        // isHomeView is left as it was, so the next Coming or Leaving phase knows whether to
        // appear.
        isShown = false;
        return;
    }
}

void SuperBossUI::SetCountDownTxt(int time)
{
    // A countdown that has run past its end reads as zero: -3 is formatted as 0.
    countDownTxt.SetText(TimeUtils::FormatTime(std::max(0, time)));
}

void SuperBossUI::Show(bool shown)
{
    isHomeView = shown;
    Present(shown);
}

void SuperBossUI::Present(bool shown)
{
    isShown = shown;
    Root().SetAlpha(shown ? 1.0f : 0.0f);
    bossBut.SetInteractable(shown && state == SuperBossState::Leaving);
}

void SuperBossUI::SetPulse(bool isPulsing)
{
    // A tween already in the wanted state is left alone, so repeated SetInfo calls do not restart
    // the pulse.
    if (isPulsing == scaleTween.IsActive())
        return;
    scaleTween.Kill();
    // Killing the tween can leave the scale anywhere between 1 and 1.1, so it is put back before a
    // new pulse starts or the button rests.
    Root().SetScale(1);
    if (isPulsing)
        scaleTween = Root().ScaleTo(PulseScale, PulseTime).SetLoops(Forever, LoopType::Yoyo);
}

void SuperBossUI::FightSuperBoss()
{
    PlayClick();
    if (state != SuperBossState::Leaving || !Controller().IsAtHome())
        return;
    Sound().ChangeBackgroundMusic(SoundType::GamePlay, HomeScreen::MusicVolume);
    Battle().StartSuperBossBattle();
    EventManager::Instance().Raise(FightClickEvent{});
}

} // namespace Pellmark
