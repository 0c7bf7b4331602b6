/*
 * Maps pixels to canvas units, keeps the roots in order and turns queued input into presses,
 * drags, taps and typing. Step empties the queue through Dispatch. Press records the widget under
 * the finger and the one that took the press, Move may turn the gesture into a drag, and Lift
 * decides whether it was a tap. LetGo ends a gesture for both Press and Lift, and handles hold the
 * widgets because callbacks may destroy them between steps.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/ui/TextField.h"
#include "engine/ui/draw/UiRenderer.h"

#include <algorithm>
#include <ranges>

namespace Vantor::Engine {

namespace {

/// How far a finger may wander, in canvas units, before its tap becomes a drag.
constexpr float DragThreshold = 18;

} // namespace

Vec2 Canvas::Size() const
{
    return {Width, Width / World::Use<Screen>().Aspect()};
}

float Canvas::PixelsPerUnit() const
{
    return static_cast<float>(World::Use<Screen>().width) / Width;
}

// Flips y, since pixels count down from the top. On a screen 1800 pixels wide a unit is 2 pixels,
// so pixel (200, 100) lies at x = 100, 50 units below the top edge.
Vec2 Canvas::FromPixels(Vec2 pixel) const
{
    const Vec2 fromTop = pixel / PixelsPerUnit();
    return {fromTop.x, Size().y - fromTop.y};
}

Vec2 Canvas::ToPixels(Vec2 canvasPoint) const
{
    return Vec2(canvasPoint.x, Size().y - canvasPoint.y) * PixelsPerUnit();
}

Widget& Canvas::AddRoot(Entity& entity, int sortOrder)
{
    Widget& widget = entity.Add<Widget>();
    widget.Stretch();
    std::erase_if(roots, [](const Root& root) { return !root.widget; });
    // upper_bound places a new root after those of equal order, so the latest is in front. Adding
    // order 0 to 0, 0, 100 puts it third.
    roots.insert(std::ranges::upper_bound(roots, sortOrder, {}, &Root::sortOrder), {&widget, sortOrder});
    return widget;
}

Widget& Canvas::CreateRoot(std::string name, int sortOrder)
{
    return AddRoot(Entity::Create(std::move(name)), sortOrder);
}

void Canvas::Draw() const
{
    World::Use<UiRenderer>().Draw(*this);
}

Widget* Canvas::HitTest(Vec2 canvasPoint) const
{
    // From the front to the back. (A reversed view would read better, but clang-tidy cannot yet parse one.)
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        const Root& root = *it;
        if (!root.widget || !root.widget->IsShown())
            continue;
        if (Widget* hit = HitTest(*root.widget, canvasPoint - Size() * 0.5f))
            return hit;
    }
    return nullptr;
}

// Carries the point down into each widget's own space and tries the last child first, the widget
// itself last. A flat transform cannot be undone, so it catches nothing. Children may be hit
// outside their parent unless it clips, and Arrange must run before they are tested so that their
// layout is current.
Widget* Canvas::HitTest(Widget& widget, Vec2 pointInParent)
{
    const Affine toParent = widget.ToParent();
    if (toParent.IsFlat())
        return nullptr;
    const Vec2 point = toParent.Undo(pointInParent);
    if (widget.clips && !widget.LocalRect().Contains(point))
        return nullptr;

    widget.Arrange();
    const auto& children = widget.GetEntity().Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Widget* child = (*it)->Find<Widget>();
        if (Widget* hit = child && child->IsLocallyShown() ? HitTest(*child, point) : nullptr)
            return hit;
    }
    return widget.Catches(point) ? &widget : nullptr;
}

bool Canvas::Answers(const Widget& widget)
{
    const Widget* parent = widget.Parent();
    return widget.presence == Widget::Presence::Present && (!parent || Answers(*parent));
}

bool Canvas::Reaches(Vec2 canvasPoint, const Widget& widget) const
{
    const Widget* hit = Rect{Vec2(0), Size()}.Contains(canvasPoint) ? HitTest(canvasPoint) : nullptr;
    return hit && hit->IsWithin(widget) && Answers(*hit);
}

// The focus changes before the signal goes out, so a listener sees the new field. Focusing the
// same field again does not end its editing.
void Canvas::Focus(TextField* field)
{
    const Handle<TextField> previous = std::exchange(focused, field);
    if (previous && previous != field)
        previous->editingEnded(previous->Value());
}

// Offers the input to the touched widget and then to its ancestors until one accepts. If the
// touched widget does not answer, nobody is asked, so it still shields what lies behind it.
template <class Offer>
Widget* Canvas::FirstTaker(Widget* touchedWidget, Offer offer)
{
    Widget* widget = touchedWidget && Answers(*touchedWidget) ? touchedWidget : nullptr;
    while (widget && !offer(*widget))
        widget = widget->Parent();
    return widget;
}

void Canvas::Step(float)
{
    if (focused && !focused->IsShown())
        Focus(nullptr);
    if (queue.empty())
        return;
    // The queue is swapped out first, so input that a handler adds waits for the next step and
    // cannot disturb this loop.
    for (const Input& input : std::exchange(queue, {}))
        Dispatch(input);
}

void Canvas::Dispatch(const Input& input)
{
    const Vec2 point = FromPixels(input.pixel);
    switch (input.kind) {
    case Input::Down:
        return Press(point);
    case Input::Move:
        return Move(point);
    case Input::Up:
        return Lift(point);
    case Input::Wheel:
        FirstTaker(HitTest(point), [&](Widget& widget) { return widget.OnWheel(input.notches); });
        return;
    case Input::Typing:
        return focused ? focused->Type(input.text) : void();
    case Input::Backspace:
        return focused ? focused->EraseLast() : void();
    case Input::Enter:
        return Focus(nullptr);
    }
}

// A second press without a lift ends the earlier gesture with no tap. Listeners to fingerDown run
// before the hit test, so it sees any change they make. IsHolding reads touched, so the focus
// check has to follow it.
void Canvas::Press(Vec2 point)
{
    LetGo();
    isDown = true;
    pointer = pressPoint = point;
    fingerDown(point);
    touched = HitTest(point);
    if (focused && !IsHolding(*focused))
        Focus(nullptr);
    pressed = FirstTaker(touched.Get(), [&](Widget& widget) { return widget.OnPress(point); });
}

void Canvas::Move(Vec2 point)
{
    if (std::exchange(pointer, point) == point || !isDown)
        return;
    fingerMoved(point);

    const Vec2 travel = point - pressPoint;
    // A travel of (12, 12) is about 17 units and still a tap; (13, 13) is about 18.4 and is
    // offered as a drag, again on each move until a widget takes it. Taking it releases the
    // pressed widget, which rules out a tap.
    if (!dragged && glm::length(travel) > DragThreshold) {
        dragged = FirstTaker(touched.Get(), [&](Widget& widget) { return widget.OnDragStart(pressPoint, travel); });
        if (dragged && pressed)
            std::exchange(pressed, nullptr)->OnRelease();
    }
    if (dragged && Answers(*dragged))
        dragged->OnDrag(point);
}

void Canvas::Lift(Vec2 point)
{
    // Counts the last stretch of travel first, so a lift far from the press can still become a
    // drag instead of a tap.
    Move(point);
    if (!isDown)
        return;
    fingerUp(point);
    // A squashed button may have shrunk from under a finger that came down on its edge.
    const bool isTap = pressed && (Reaches(point, *pressed) || (glm::distance(point, pressPoint) <= DragThreshold &&
                                                                Reaches(pressed->CanvasRect().Centre(), *pressed)));
    // LetGo clears pressed, so the tap is decided and the widget kept before it. OnTap therefore
    // comes after OnRelease.
    const Handle<Widget> released = pressed;
    LetGo();
    if (isTap)
        released->OnTap();
}

// State is cleared before each callback, so a handler that asks finds the finger up, and a nested
// call does not release the same widget twice.
void Canvas::LetGo()
{
    isDown = false;
    touched = nullptr;
    if (pressed)
        std::exchange(pressed, nullptr)->OnRelease();
    if (dragged)
        std::exchange(dragged, nullptr)->OnDragEnd();
}

} // namespace Vantor::Engine
