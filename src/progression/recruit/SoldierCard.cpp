/*
 * Fills in a soldier card and supplies the motions for turning and dealing cards.
 */
#include "progression/recruit/SoldierCard.h"

#include "progression/recruit/SoliderUpgradeInfo.h"
#include "shell/profile/PlayerProfile.h"

namespace Pellmark {

SoldierCard::SoldierCard(Entity& entity, Text& nameTxt, Text& descriptionTxt)
    : View(entity), nameTxt(nameTxt), descriptionTxt(descriptionTxt)
{
}

void SoldierCard::SetKind(SoldierType type)
{
    // Without a level given, the card shows the kind at the player's current one.
    SetKind(type, Profile().LevelOf(type));
}

void SoldierCard::SetKind(SoldierType type, int level)
{
    const SoliderUpgradeInfo info = SoliderUpgradeInfo::Of(type, level);
    portrait.SetKind(type, level);
    nameTxt.SetKey(info.Name);
    descriptionTxt.SetKey(info.Description);
}

void ShowCardCount(Text& countTxt, int count)
{
    // A single soldier gets no label, which also clears one left from an earlier card.
    countTxt.SetText(count > 1 ? fmt::format("X{0}", count) : "");
}

Tween FlipCard(Widget& card, float faceUpTime, Callback<> onFaceUp)
{
    Entity& entity = card.GetEntity();
    const auto turn = [&entity](float degrees) { entity.SetLocalRotation(Yaw(degrees)); };
    // Turned away at once, so the face does not show before the tween's first step.
    turn(-180);
    return Sequence(entity)
        .Append(Tweens::Value(entity, -180.0f, 0.0f, 0.5f, turn).SetEase(Ease::Linear))
        .Join(Sequence(entity).AppendInterval(faceUpTime).AppendCallback(std::move(onFaceUp)));
}

void DealCards(const std::vector<Widget*>& cards)
{
    constexpr float Speck = 0.01f;
    float delay = 0;
    for (Widget* card : cards) {
        const auto pose = [card](float arrival) {
            card->effect = {.offset = {0, -160 * (1 - arrival)}, .scale = arrival};
        };
        // A deal still running would fight over the same pose.
        card->KillTweens();
        // Shrinks every card now, because a delayed one would otherwise stand at full size until
        // its turn: the third waits 0.24 seconds.
        pose(Speck);
        Tweens::Value(card->GetEntity(), Speck, 1.0f, 0.4f, pose).SetEase(Ease::OutBack).SetDelay(delay);
        delay += 0.12f;
    }
}

} // namespace Pellmark
