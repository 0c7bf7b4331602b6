// The part of Driver that looks at the screen and touches it.

#include "drive/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspector.h"

#include <fmt/format.h>

#include <algorithm>

namespace Pellmark {

using namespace Vantor::Engine;

namespace {

// At 60 steps a second, 20 steps make the third of a second that a drag takes.
constexpr int DragSteps = 20;

// Asks for the show to have finished, unlike IsShown, which is already true while the panel is
// still coming in.
bool IsPanelUp(std::string_view name)
{
    return std::ranges::any_of(Inspector::Panels(), [name](const Inspector::PanelInfo& panel) {
        return panel.name == name && panel.isFullyShown;
    });
}

// Any button of that name will do, whatever its index.
bool IsAnyButtonReachable(std::string_view name)
{
    return std::ranges::any_of(Inspector::Buttons(), [name](const Inspector::ButtonInfo& info) {
        return info.name == name && Inspector::IsReachable(*info.button);
    });
}

/// What is on the screen instead usually explains a failure.
std::string WithPanels(std::string_view problem)
{
    return fmt::format("{} (panels shown: {})", problem, fmt::join(UiReport::Take().panels, ", "));
}

} // namespace

double Driver::Until(std::string_view name, double mostSeconds)
{
    RequireRunning();
    try {
        // A name may be a panel's or a button's, so both are looked up, and whichever is ready
        // first ends the wait.
        return WaitFor([name] { return IsPanelUp(name) || IsAnyButtonReachable(name); }, mostSeconds, name);
    } catch (const DriveError& timeout) {
        // Thrown anew to add the panels that are up at the moment of giving up.
        throw DriveError(WithPanels(timeout.what()));
    }
}

void Driver::Tap(std::string_view name, int index)
{
    RequireRunning();
    const Button* button = Inspector::FindButton(name, index);
    if (!button || !Inspector::Tap(*button)) {
        // The order matters: a missing button must be ruled out before it is asked whether it is
        // interactable. A button that is there and enabled but still refused the tap is reported
        // as covered.
        const char* obstacle = !button ? "absent" : !button->IsInteractable() ? "disabled" : "covered";
        throw DriveError(WithPanels(fmt::format("the button {} {} is {}", name, index, obstacle)));
    }
    Step();
}

void Driver::Touch(Vec2 point)
{
    RequireRunning();
    World::Use<Canvas>().PointerDown(point);
    // Press and release fall in different steps, so the game runs once with the pointer held down.
    Step();
    World::Use<Canvas>().PointerUp(point);
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to)
{
    RequireRunning();
    Canvas& canvas = World::Use<Canvas>();
    canvas.PointerDown(from);
    // Counts from 1 so that the last move lands exactly on `to`: a drag of 100 pixels moves 5 at a
    // time. No step comes between that last move and the release, so the pointer does not rest
    // before letting go.
    for (int i = 1; i <= DragSteps; ++i) {
        Step();
        canvas.PointerMove(Lerp(from, to, static_cast<float>(i) / DragSteps));
    }
    canvas.PointerUp(to);
    Step();
}

void Driver::Type(std::string text)
{
    RequireRunning();
    Canvas& canvas = World::Use<Canvas>();
    // Checked before typing, so that text without a field to go to is an error.
    if (!canvas.FocusedField())
        throw DriveError("no text field has the focus");
    canvas.TypeText(std::move(text));
    canvas.PressKey(EditKey::Enter);
    Step();
}

UiReport Driver::Ui()
{
    RequireRunning();
    return UiReport::Take();
}

bool Driver::IsShown(std::string_view panel)
{
    RequireRunning();
    return std::ranges::count(Inspector::Panels(), panel, &Inspector::PanelInfo::name) > 0;
}

bool Driver::CanTap(std::string_view name, int index)
{
    RequireRunning();
    const Button* button = Inspector::FindButton(name, index);
    // An absent button gives false here, where Tap would throw.
    return button && Inspector::IsReachable(*button);
}

std::vector<std::string> Driver::Texts(std::string_view name)
{
    RequireRunning();
    std::vector<std::string> values;
    for (Inspector::TextInfo& text : Inspector::Texts()) {
        if (text.name == name)
            values.push_back(std::move(text.value));
    }
    return values;
}

std::string Driver::Text(std::string_view name, std::size_t index)
{
    std::vector<std::string> values = Texts(name);
    // The index counts only texts of this name: with two of them, 0 and 1 are valid and 2 throws.
    if (index >= values.size())
        throw DriveError(WithPanels(fmt::format("the text {} {} is not visible", name, index)));
    return std::move(values[index]);
}

} // namespace Pellmark
