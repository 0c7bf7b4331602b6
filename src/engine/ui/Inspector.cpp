/*
 * Walks the shown widgets from the canvas roots downwards and reports the panels, buttons and
 * texts among them, and taps buttons the way a finger would. The listing functions share
 * VisitShown for the walk and Scoped for most of the names. IsReachable, ScrollIntoView and Tap
 * work on the scroll views round a widget, and IsTapAnswered decides by a hit test at the button's
 * centre. Tap feeds the pointer input of the canvas instead of clicking the button directly.
 */
#include "engine/ui/Inspector.h"

#include "engine/ui/Ui.h"

#include <algorithm>

namespace Vantor::Engine::Inspector {

namespace {

// A widget that is not shown ends the walk for its whole subtree, and so does a child entity
// without a widget. Parents are visited before their children.
template <class T, class Visitor>
void VisitShown(const Widget& widget, const Visitor& visit)
{
    if (!widget.IsShown())
        return;
    if (T* component = widget.GetEntity().Find<T>())
        visit(*component);
    for (const Entity* child : widget.GetEntity().Children()) {
        if (const Widget* childWidget = child->Find<Widget>())
            VisitShown<T>(*childWidget, visit);
    }
}

/// Visits every T that sits on a shown widget.
template <class T, class Visitor>
void VisitShown(const Visitor& visit)
{
    for (const Canvas::Root& root : World::Use<Canvas>().Roots()) {
        if (root.widget)
            VisitShown<T>(*root.widget, visit);
    }
}

std::string Scoped(const Widget* widget, const std::string& name)
{
    // The search starts at the widget itself, so a widget that has a scope name is named within
    // its own scope.
    while (widget && widget->ScopeName().empty())
        widget = widget->Parent();
    return widget ? widget->ScopeName() + "." + name : name;
}

/// From the innermost outwards.
std::vector<ScrollView*> ListsRound(const Widget& widget)
{
    std::vector<ScrollView*> lists;
    for (Widget* parent = widget.Parent(); parent; parent = parent->Parent()) {
        if (auto* list = dynamic_cast<ScrollView*>(parent))
            lists.push_back(list);
    }
    return lists;
}

bool IsTapAnswered(const Button& button)
{
    const Canvas& canvas = World::Use<Canvas>();
    const Vec2 centre = button.CanvasRect().Centre();
    if (!canvas.Reaches(centre, button))
        return false;
    const Widget* taker = canvas.HitTest(centre);
    // The hit may be a part inside a button, such as its label, so the nearest button at or above
    // it is the one that counts.
    while (!dynamic_cast<const Button*>(taker))
        taker = taker->Parent();
    return taker == &button;
}

bool IsInSight(const Text& text)
{
    const Affine toCanvas = text.ToCanvas();
    const Rect canvas{Vec2(0), World::Use<Canvas>().Size()};
    // A text outside the canvas still counts if it lies in a scroll view, even one that cannot
    // scroll at the moment.
    return !toCanvas.IsFlat() && (toCanvas.Bounds(text.LocalRect()).Overlaps(canvas) || !ListsRound(text).empty());
}

} // namespace

std::vector<PanelInfo> Panels()
{
    std::vector<PanelInfo> panels;
    VisitShown<Panel>([&](const Panel& panel) {
        const Widget& root = panel.Root();
        if (panel.IsVisible())
            panels.push_back({root.ScopeName().empty() ? root.Name() : root.ScopeName(), panel.IsFullyShown()});
    });
    return panels;
}

std::vector<ButtonInfo> Buttons()
{
    std::vector<ButtonInfo> buttons;
    VisitShown<Button>([&](Button& button) {
        std::string name = Scoped(&button, button.Action().empty() ? button.Name() : button.Action());
        // Counts the buttons of the same name found so far, so the third "Shop.buy" gets index 2.
        // This has to come before the name is moved from.
        const auto index = static_cast<int>(std::ranges::count(buttons, name, &ButtonInfo::name));
        buttons.push_back({std::move(name), index, &button});
    });
    return buttons;
}

std::vector<TextInfo> Texts()
{
    std::vector<TextInfo> texts;
    VisitShown<Text>([&](const Text& text) {
        if (text.Value().empty() || !IsInSight(text))
            return;
        const std::string name = !text.Name().empty() ? text.Name() : !text.Key().empty() ? text.Key() : "text";
        texts.push_back({Scoped(&text, name), text.Value(), text.Overflows()});
    });
    return texts;
}

std::vector<std::string> BlankTexts()
{
    std::vector<std::string> names;
    VisitShown<Text>([&](const Text& text) {
        if (!text.Key().empty() && text.Value().empty() && IsInSight(text))
            names.push_back(Scoped(&text, !text.Name().empty() ? text.Name() : text.Key()));
    });
    return names;
}

Button* FindButton(std::string_view name, int index)
{
    for (const ButtonInfo& info : Buttons()) {
        if (info.name == name && info.index == index)
            return info.button;
    }
    return nullptr;
}

// Tries the tap where the button is now, then with its lists peeked to reveal it. The old offsets
// are put back whatever the result, so the const button ends up where it was.
bool IsReachable(const Button& button)
{
    if (!button.IsInteractable())
        return false;
    if (IsTapAnswered(button))
        return true;

    std::vector<std::pair<ScrollView*, float>> offsets;
    for (ScrollView* list : ListsRound(button)) {
        if (list->IsScrollable())
            offsets.emplace_back(list, list->Offset());
    }
    // The innermost list moves first, so an outer one works out its offset with the inner ones
    // already moved.
    for (const auto& [list, offset] : offsets)
        list->Peek(list->OffsetRevealing(button));
    // Without a list that scrolls, nothing has moved since the first test, and the answer stays
    // no.
    const bool isReached = !offsets.empty() && IsTapAnswered(button);
    for (const auto& [list, offset] : offsets)
        list->Peek(offset);
    return isReached;
}

void ScrollIntoView(const Widget& widget)
{
    for (ScrollView* list : ListsRound(widget)) {
        if (list->IsScrollable())
            list->Reveal(widget);
    }
}

Rect PixelRect(const Widget& widget)
{
    const Canvas& canvas = World::Use<Canvas>();
    const Rect rect = widget.CanvasRect();
    // Canvas y grows upwards and pixel y downwards, so the upper left corner on the canvas,
    // (min.x, max.y), becomes the minimum in pixels.
    return {canvas.ToPixels({rect.min.x, rect.max.y}), canvas.ToPixels({rect.max.x, rect.min.y})};
}

bool Tap(const Button& button)
{
    if (!IsReachable(button))
        return false;
    // A button that already answers is tapped where it is, without moving its lists.
    if (!IsTapAnswered(button))
        ScrollIntoView(button);
    Canvas& canvas = World::Use<Canvas>();
    // The rectangle is taken after the scrolling, since that may have moved the button.
    canvas.PointerDown(PixelRect(button).Centre());
    canvas.PointerUp(PixelRect(button).Centre());
    return true;
}

} // namespace Vantor::Engine::Inspector
