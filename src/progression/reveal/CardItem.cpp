/*
 * Runs the reveal of one cell: SetInfo puts it at rest, SetSelected covers and shakes it, and
 * OpenCard flips it, with ShowFace uncovering the kind partway through the turn.
 */
#include "progression/reveal/CardItem.h"

#include "progression/recruit/DataRandomizeProfile.h"
#include "shell/profile/PlayerProfile.h"

namespace Pellmark {

namespace {

constexpr float SuspenseSeconds = 1.3f;

} // namespace

CardItem::CardItem(Entity& entity) : View(entity)
{
    OnClick("OnPressedCell", [this] { pressed(); });
}

void CardItem::SetInfo(int index, bool isSelected)
{
    // The same cell is set up again at each selection, so a shake still running must end here and
    // not leave the card tilted.
    StopAllRoutines();
    rectTransform.KillTweens();
    rectTransform.SetRotation(0);

    const std::vector<SoldierType>& unlocked = Profile().RandomProfile->SoliderUnlockList();
    hasKind = index < std::ssize(unlocked);
    if (hasKind)
        card.SetKind(unlocked[static_cast<std::size_t>(index)]);
    noSoliderCard.SetActive(!hasKind);
    fxCardSelected.SetActive(isSelected && hasKind);
}

void CardItem::SetSelected()
{
    noSoliderCard.SetActive(true);
    if (!hasKind)
        return;
    Tweens::Progress(rectTransform.GetEntity(), SuspenseSeconds, [this](float t) {
        // Both the swing (4t) and its pace (40t²) grow with t, so the shake builds up towards the
        // flip.
        rectTransform.SetRotation(4 * t * std::sin(40 * t * t));
    }).SetEase(Ease::Linear);
    After(SuspenseSeconds, {this, &CardItem::OpenCard});
}

void CardItem::OpenCard()
{
    rectTransform.KillTweens();
    const Tween flip = FlipCard(rectTransform, 0.2f, {this, &CardItem::ShowFace});
    flip.OnComplete({this, [this] { fxCardSelected.SetActive(false); }});
}

void CardItem::ShowFace()
{
    noSoliderCard.SetActive(false);
    revealed();
}

} // namespace Pellmark
