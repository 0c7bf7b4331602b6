#pragma once

#include "engine/core/Math.h"

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace Vantor::Engine {
class Json;
}

namespace Pellmark {

/// What a player can see and touch at one moment.
struct UiReport {
    /// A button that a tap would reach.
    struct Button {
        std::string name;
        int index = 0;
        /// In pixels from the top left, where it is now: a list may have it scrolled out of sight.
        Vantor::Engine::Rect rect;
    };

    /// Of the current world's canvas.
    static UiReport Take();

    Vantor::Engine::Json ToJson() const;

    std::vector<std::string> panels;
    std::vector<Button> buttons;
    std::map<std::string, std::vector<std::string>> texts;
    /// The names of the visible texts that do not fit their box.
    std::vector<std::string> overflow;
    /// The names of the visible texts that have a key and read as nothing.
    std::vector<std::string> blank;
};

/// How a failing test shows it: its name and index, and where it is.
void PrintTo(const UiReport::Button& button, std::ostream* out);

} // namespace Pellmark
