/*
 * Runs a panel through Hidden, Showing, Shown and Hiding. Changes of state go through Enter, which
 * resets the progress, sets the presence of the root and poses the panel. OnUpdate advances an
 * animation by fixed steps until FinishAnimation enters the resting state and sends the signal.
 * Show and Hide first finish an opposite animation, so its finished signal comes before the new
 * started one.
 */
#include "engine/ui/Panel.h"

#include "engine/scene/World.h"
#include "engine/ui/layout/LayoutNode.h"

#include <algorithm>

namespace Vantor::Engine {

namespace {

constexpr float PopStartScale = 0.6f;

} // namespace

// The entity must already have its Widget, because the result of Find is dereferenced here.
Panel::Panel(Entity& entity, Widget& body) : Component(entity), root(*entity.Find<Widget>()), body(body)
{
    Enter(State::Hidden);
}

void Panel::Read(const LayoutNode& node)
{
    animation = node.Choice("animation", {"none", "fade", "pop", "left", "right", "top", "bottom"}, animation);
    // Without an animation the duration defaults to 0, though the layout may still set one.
    duration = node.Number("duration", animation == Animation::None ? 0 : duration);
    slideDistance = node.Number("distance", slideDistance);
    comesToFront = node.Flag("front", comesToFront);
    if (node.Flag("shown", false))
        Enter(State::Shown);
}

void Panel::Show()
{
    if (state == State::Hiding)
        FinishAnimation();
    // A listener to the end of that hide may have shown it already.
    if (IsVisible())
        return;
    if (comesToFront)
        root.BringToFront();
    Enter(State::Showing);
    showStarted();
}

void Panel::Hide()
{
    if (state == State::Showing)
        FinishAnimation();
    if (!IsVisible())
        return;
    Enter(State::Hiding);
    hideStarted();
}

void Panel::ShowInstantly()
{
    // A hiding panel is not visible, so it too comes to the front.
    if (comesToFront && !IsVisible())
        root.BringToFront();
    Enter(State::Shown);
}

void Panel::HideInstantly()
{
    Enter(State::Hidden);
}

void Panel::OnUpdate(float)
{
    if (state != State::Showing && state != State::Hiding)
        return;
    const float length = state == State::Showing ? duration : HideSeconds();
    // The lower bound avoids a division by zero and lets a zero duration finish on its first
    // update. With the default 0.3 seconds, a hide takes 0.195.
    progress += GameTime::FixedStep / std::max(length, GameTime::FixedStep);
    // The tolerance keeps rounding in the summed steps from costing an extra update.
    if (progress >= 1 - GameTime::Tolerance)
        FinishAnimation();
    else
        Pose(state == State::Showing ? progress : 1 - progress);
}

void Panel::Enter(State newState)
{
    state = newState;
    progress = 0;
    root.presence = IsVisible()              ? Widget::Presence::Present
                    : state == State::Hiding ? Widget::Presence::Inert
                                             : Widget::Presence::Hidden;
    // A hidden panel rests in place, so that the positions of its parts can be asked for.
    Pose(state == State::Showing ? 0 : 1);
}

void Panel::FinishAnimation()
{
    // Enter overwrites the state, so the direction is noted first. The signal comes last, when a
    // listener can already call Show or Hide again.
    const bool wasShowing = state == State::Showing;
    Enter(wasShowing ? State::Shown : State::Hidden);
    (wasShowing ? showFinished : hideFinished)();
}

void Panel::Pose(float openness)
{
    const float away = (1 - Eased(Ease::OutCubic, openness)) * slideDistance;
    switch (animation) {
    case Animation::None:
        return;
    case Animation::Fade:
        root.effect.alpha = openness;
        return;
    case Animation::Pop:
        // OutBack overshoots, so the body grows slightly past full size before it settles.
        body.effect.scale = Lerp(PopStartScale, 1.0f, Eased(Ease::OutBack, openness));
        break;
    case Animation::Left:
    case Animation::Right:
        body.effect.offset.x = animation == Animation::Left ? -away : away;
        break;
    case Animation::Top:
    case Animation::Bottom:
        body.effect.offset.y = animation == Animation::Bottom ? -away : away;
        break;
    }
    // Pops and slides are fully opaque from an openness of 0.4 on, as 0.4 * 2.5 = 1.
    root.effect.alpha = std::min(1.0f, openness * 2.5f);
}

} // namespace Vantor::Engine
