/*
 * Shows a luck verdict as a timed banner. SetTextAnim sets the texts and colours, blanks the parts
 * and starts a routine that pops them in, plays the particles and hides the panel after 1.65
 * seconds in all.
 */
#include "battle/hud/TextUIPanel.h"

#include "battle/hud/LuckyBar.h"
#include "shell/ui/UIParticles.h"

namespace Pellmark {

namespace {

/// How one verdict is announced.
struct Verdict {
    std::string_view key;
    Color color;
};

Verdict VerdictOf(LuckyType luckyType)
{
    switch (luckyType) {
    case LuckyType::Perfect:
        return {"T_Bar_1", Color::Rgb(0xFFD43B)};
    case LuckyType::Terrible:
        return {"T_Bar_3", Color::Rgb(0xA9D4FF)};
    default:
        return {"T_Bar_2", Color::Rgb(0x9BF05A)};
    }
}

constexpr UIParticles::Burst Sparkles{.speed = {1900, 1100}, .lifetime = 0.8f, .shrinks = true};

} // namespace

TextUIPanel::TextUIPanel(Entity& entity) : BaseUI(entity), particle(Mount<UIParticles>("particle", Sparkles)) {}

void TextUIPanel::SetTextAnim(LuckyType luckyType)
{
    Show();
    const Verdict verdict = VerdictOf(luckyType);
    txt.SetKey(verdict.key);
    txt.SetColor(verdict.color);
    glow.SetColor(verdict.color);
    bonusTxt.SetKey(luckyType == LuckyType::Normal ? "T_Bar_NoBonus" : "T_Bar_Bonus", FormatLuckyPercent(luckyType));

    Empty();
    // An announcement still under way would otherwise hide the new one when its own waits ran out.
    StopAllRoutines();
    StartRoutine(CoAnnounce());
}

Routine TextUIPanel::CoAnnounce()
{
    co_await Seconds(0.25f);
    Appear();
    co_await Seconds(0.5f);
    particle.Play();
    co_await Seconds(0.9f);
    Hide();
}

void TextUIPanel::Appear()
{
    band.FadeTo(1, 0.15f);
    rect.FadeTo(1, 0.15f);
    rect.SetScale(2.4f);
    // OutBack overshoots, so the scale runs from 2.4 to slightly below 1 before it settles.
    rect.ScaleTo(1, 0.35f).SetEase(Ease::OutBack);
}

void TextUIPanel::Empty()
{
    for (Widget* part : {&band, &rect}) {
        // A fade still running would raise the alpha again after it is cleared.
        part->KillTweens();
        part->SetAlpha(0);
    }
    particle.Clear();
}

} // namespace Pellmark
