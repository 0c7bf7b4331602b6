#pragma once

#include "engine/assets/Localization.h"
#include "engine/ui/Widget.h"
#include "engine/ui/text/TextLayout.h"

namespace Vantor::Engine {

/// Outlined lettering that wraps and shrinks to fit its box, or else makes the box its own size.
class Text : public Widget {
public:
    using Widget::Widget;

    void Read(const LayoutNode& node) override;

    /// Shows exactly this, in any language.
    void SetText(std::string_view newText);
    void SetNumber(std::int64_t number);

    /// Shows the text of a key, with the arguments in its {0} places, and follows the language from then on.
    template <class... Args>
    void SetKey(std::string_view newKey, const Args&... args)
    {
        Follow(newKey, {fmt::format("{}", args)...});
    }

    /// What it shows now.
    const std::string& Value() const;
    /// Empty after SetText.
    const std::string& Key() const { return key; }

    void SetFontSize(float units) { constraints.fontSize = units; }
    void SetOutlineColor(Color newColor) { outlineColor = newColor; }
    /// Limits the axes on which it takes its own size.
    void SetMaxSize(Vec2 limit) { constraints.box = limit; }

    /// The size of the lettering itself.
    Vec2 LetteringSize() const { return Fitted().Size(); }
    /// Too big for its box even at the smallest size.
    bool Overflows() const { return Fitted().Overflows(); }

protected:
    void Draw(Painter& painter) const override;
    float ContentExtent(int axis) const override { return Fitted().Size()[axis]; }

private:
    void Follow(std::string_view newKey, std::vector<std::string> newArguments);
    const TextLayout& Fitted() const;
    void DrawLetters(Painter& painter, Vec2 shift, float stroke, Color ink) const;

    std::string key;
    std::vector<std::string> arguments;
    TextLayout::Constraints constraints;
    Vec2 alignment{0.5f};
    Color outlineColor = Colors::Black;
    /// In ems.
    float outlineWidth = 0;
    float shadowDrop = 0;

    // Brought up to date when asked for, so that texts nobody sees cost nothing.
    mutable std::string value;
    mutable std::optional<Language> valueLanguage;
    mutable TextLayout layout;
    mutable bool isLayoutStale = false;
};

} // namespace Vantor::Engine
