/*
 * Shows the verdict of a battle as an emblem that slams in over a gold or red ribbon. Both
 * outcomes go through `SetLook`, which first calls `Reset` to stop whatever an earlier showing
 * left running. A PvP win then starts a routine that replaces the congratulation with an animated
 * title.
 */
#include "battle/result/ResultBanner.h"

#include "engine/core/Random.h"

namespace Pellmark {

namespace {

constexpr std::array Congratulations{"T_Result_Victory", "T_Result_WellFought", "T_Result_Glorious",
                                     "T_Result_Unstoppable"};
constexpr Color StartPvpWinColor = Color::Rgb(0xFF8A5C);
constexpr Color EndPvpWinColor = Colors::White;

/// Brings a widget in from that scale.
void Slam(Widget& widget, float fromScale, Ease ease)
{
    // A tween left from an earlier showing would go on changing the scale against the new one.
    widget.KillTweens();
    widget.SetActive(true);
    widget.SetScale(fromScale);
    widget.ScaleTo(1, 0.6f).SetEase(ease);
}

} // namespace

void ResultBanner::ShowWin(BattleType battleType)
{
    SetLook(true);
    congratulationTxt.SetKey(Random::Rules().Pick(Congratulations));
    Slam(winEmblem, 0, Ease::OutBack);
    // Must come after `SetLook`, whose `Reset` stops all routines and hides the title.
    if (battleType == BattleType::Pvp)
        StartRoutine(CoShowPvpTitle());
}

void ResultBanner::ShowLoss()
{
    SetLook(false);
    Slam(loseEmblem, 1.5f, Ease::OutBounce);
}

void ResultBanner::Reset()
{
    // Routines stop first, as a running title routine could otherwise start a new tint. The colour
    // is then set outright, because a killed tint may have stopped halfway.
    StopAllRoutines();
    bannerBottom.KillTweens();
    bannerBottom.SetColor(EndPvpWinColor);
    textWinAnimGo.SetActive(false);
}

void ResultBanner::SetLook(bool isWin)
{
    Reset();
    bannerBottom.SetSprite(isWin ? "ui/ribbon_gold" : "ui/ribbon_red");
    winEmblem.SetActive(isWin);
    winLight.SetActive(isWin);
    congratulationTxt.SetActive(isWin);
    loseEmblem.SetActive(!isWin);
    txtLose.SetActive(!isWin);
}

// The title drops in at 0.3 seconds from three times its size, and at 0.8 seconds the ribbon
// starts fading to white, ending at about 1.3.
Routine ResultBanner::CoShowPvpTitle()
{
    congratulationTxt.SetActive(false);
    bannerBottom.SetColor(StartPvpWinColor);
    co_await Seconds(0.3f);
    Slam(textWinAnimGo, 3, Ease::OutBounce);
    co_await Seconds(0.5f);
    bannerBottom.TintTo(EndPvpWinColor, 0.5f);
}

} // namespace Pellmark
