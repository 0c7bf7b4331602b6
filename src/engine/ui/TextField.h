#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Image.h"

namespace Vantor::Engine {

class Text;

/// One line that the player types into after tapping it.
class TextField : public Image {
public:
    explicit TextField(Entity& entity) : Image(entity) { SetBlocks(true); }

    void Read(const LayoutNode& node) override;

    const std::string& Value() const;
    /// Sends no signal.
    void SetValue(std::string_view newValue);

    void Type(std::string_view utf8);
    void EraseLast();

    /// The player edited it.
    Signal<const std::string&> changed;
    /// The player pressed Enter or touched something else.
    Signal<const std::string&> editingEnded;

protected:
    bool OnPress(Vec2) override { return true; }
    void OnTap() override;
    void Draw(Painter& painter) const override;

private:
    Text* text = nullptr;
    Widget* placeholder = nullptr;
    int maxLength = 24;
    bool isNumeric = false;
};

} // namespace Vantor::Engine
