/*
 * Animates a chest by scaling its body and swapping the shut and open pictures. Open leaves it
 * open, so Idle must shut it before the next use.
 */
#include "progression/reveal/ChestView.h"

namespace Pellmark {

void ChestView::Appear()
{
    body.SetScale(0.2f);
    body.ScaleTo(1, 0.2f).SetEase(Ease::OutBack);
}

void ChestView::Open()
{
    Entity& entity = body.GetEntity();
    body.KillTweens();
    // The picture changes when the chest is at its flattest, which hides the swap.
    Sequence(entity)
        .Append(Tweens::ScaleTo(entity, {1.2f, 0.75f, 1}, 0.14f))
        .AppendCallback({this, [this] { SetOpen(true); }})
        .Append(Tweens::ScaleTo(entity, {0.9f, 1.2f, 1}, 0.1f))
        .Append(body.ScaleTo(1, 0.4f).SetEase(Ease::OutBounce));
}

void ChestView::Idle()
{
    body.KillTweens();
    body.SetScale(1);
    SetOpen(false);
}

void ChestView::SetOpen(bool isOpen)
{
    shut.SetActive(!isOpen);
    open.SetActive(isOpen);
}

} // namespace Pellmark
