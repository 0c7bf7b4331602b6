#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vantor::Engine {

class Button;
class Widget;

/// Tells a script or a test what is on the screen. Lists are in layout order, and their pointers hold until the next
/// step. A button is named "Scope.action" and a text "Scope.name", after the view that it lies in.
namespace Inspector {

/// A panel from the start of its show to the start of its hide.
struct PanelInfo {
    std::string name;
    bool isFullyShown = false;
};

/// A button that is shown, whether or not a tap would reach it.
struct ButtonInfo {
    std::string name;
    /// Among the shown buttons of that name.
    int index = 0;
    Button* button = nullptr;
};

/// A text that is shown, or would be by scrolling. One without a name goes by its key, or else by "text".
struct TextInfo {
    std::string name;
    std::string value;
    bool overflows = false;
};

std::vector<PanelInfo> Panels();
std::vector<ButtonInfo> Buttons();
std::vector<TextInfo> Texts();
/// The names of the shown texts that have a key and read as nothing.
std::vector<std::string> BlankTexts();

/// Null when no such button is shown.
Button* FindButton(std::string_view name, int index = 0);

/// Whether a tap at its centre would click it, after ScrollIntoView. Leaves every list where it was.
bool IsReachable(const Button& button);
/// Scrolls the lists round it that the player may scroll.
void ScrollIntoView(const Widget& widget);
/// Where it is now, from the upper left corner of the screen.
Rect PixelRect(const Widget& widget);

/// Scrolls a reachable button into view and queues a touch at its centre, for the next step. False if unreachable.
bool Tap(const Button& button);

} // namespace Inspector

} // namespace Vantor::Engine
