/*
 * Shows one reward card, turns it over on request and hands its soldiers to the player. The count
 * text is filled in at once but stays transparent until the face shows.
 */
#include "progression/recruit/CardUIItem.h"

#include "shell/profile/PlayerProfile.h"

namespace Pellmark {

void CardUIItem::SetInfo(SoldierType type, int level, float size, bool isCardBackShown)
{
    soldierType = type;
    SoliderLevel = level;

    // An earlier flip still running would go on turning this card and uncover it early.
    flip.Kill();
    rectTransform.SetRotation(0);
    rectTransform.SetScale(size);
    cardBackGo.SetActive(isCardBackShown);
    card.SetKind(type);
    countTxt.SetText(fmt::format("x{0}", level));
    countTxt.SetAlpha(0);
}

void CardUIItem::OpenCard()
{
    flip.Kill();
    // The turn takes 0.5 seconds at an even pace, so at 0.25 the card is edge-on and the back
    // vanishes unseen.
    flip = FlipCard(rectTransform, 0.25f, {this, &CardUIItem::ShowFace});
}

void CardUIItem::ShowFace()
{
    cardBackGo.SetActive(false);
    countTxt.SetAlpha(1);
}

void CardUIItem::SpawnSolider()
{
    if (soldierType != SoldierType::None)
        Profile().GrantSoldier(soldierType, SoliderLevel);
    // Emptied after granting, so a second call gives nothing.
    ResetSoliderInfo();
}

void CardUIItem::ResetSoliderInfo()
{
    soldierType = SoldierType::None;
    SoliderLevel = 0;
}

} // namespace Pellmark
