#pragma once

#include "engine/ui/Button.h"

#include <vector>

namespace Vantor::Engine {

/// A button that shows one of several options and opens the list of them.
class Dropdown : public Button {
public:
    using Button::Button;

    void Read(const LayoutNode& node) override;

    /// Selects the first.
    void SetOptions(std::vector<std::string> newOptions);
    const std::vector<std::string>& Options() const { return options; }

    int Selected() const { return selected; }
    /// Sends no signal. An index outside the options is ignored.
    void Select(int index);

    /// The player chose another option.
    Signal<int> changed;

protected:
    void OnTap() override;
    void OnDisable() override { Close(); }

private:
    void Open();
    void Close();
    void Choose(int index);

    std::vector<std::string> options;
    int selected = 0;
    Text* caption = nullptr;
    Handle<Entity> list;
};

} // namespace Vantor::Engine
