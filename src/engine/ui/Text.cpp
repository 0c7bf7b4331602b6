#include "engine/ui/Text.h"

#include "engine/scene/World.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/layout/LayoutNode.h"
#include "engine/ui/text/Fonts.h"

#include <fmt/format.h>

namespace Vantor::Engine {

void Text::Read(const LayoutNode& node)
{
    Widget::Read(node);
    constraints.fontSize = node.Number("fontSize", constraints.fontSize);
    constraints.minFontSize = node.Number("minFontSize", constraints.minFontSize);
    if (constraints.fontSize <= 0 || constraints.minFontSize <= 0)
        node.Fail({}, "font sizes above zero");
    constraints.lineSpacing = node.Number("lineSpacing", constraints.lineSpacing);
    constraints.wraps = node.Flag("wrap", constraints.wraps);
    constraints.box.x = node.Number("maxWidth", constraints.box.x);
    alignment = node.Point("align", alignment);
    outlineColor = node.Tint("outline", outlineColor);
    outlineWidth = node.Number("outlineWidth", outlineWidth);
    shadowDrop = node.Number("shadow", shadowDrop);
    SetText(node.String("text"));
    if (node.Has("key"))
        SetKey(node.TextKey("key"));
}

void Text::SetText(std::string_view newText)
{
    if (value != newText) {
        value = newText;
        isLayoutStale = true;
    }
    key.clear();
}

void Text::SetNumber(std::int64_t number)
{
    const fmt::format_int digits(number);
    SetText({digits.data(), digits.size()});
}

void Text::Follow(std::string_view newKey, std::vector<std::string> newArguments)
{
    if (newKey.empty())
        return SetText({});
    key = newKey;
    arguments = std::move(newArguments);
    valueLanguage.reset();
}

const std::string& Text::Value() const
{
    if (key.empty())
        return value;
    const Localization& localization = World::Use<Localization>();
    if (valueLanguage != localization.CurrentLanguage()) {
        valueLanguage = localization.CurrentLanguage();
        value = localization.Get(key, arguments);
        isLayoutStale = true;
    }
    return value;
}

const TextLayout& Text::Fitted() const
{
    const std::string& shown = Value();
    if (std::exchange(isLayoutStale, false))
        layout.SetText(shown);
    TextLayout::Constraints wanted = constraints;
    for (int axis = 0; axis < 2; ++axis) {
        if (!FitsContent(axis))
            wanted.box[axis] = Extent(axis);
    }
    // Without a height to go by, a limited width means one shrinking line and a given width means wrapping.
    wanted.wraps = wanted.wraps && (!FitsContent(0) || wanted.box.y != TextLayout::Unbounded);
    layout.Fit(wanted);
    return layout;
}

void Text::Draw(Painter& painter) const
{
    const float em = Fitted().FontSize();
    if (!painter.Shows(CentredRect(glm::max(Size(), layout.Size() * 2.0f) + em)))
        return;
    const Color edge = outlineColor.WithAlpha(outlineColor.a * GetColor().a);
    if (edge.a > 0 && shadowDrop > 0)
        DrawLetters(painter, {0, -shadowDrop * em}, outlineWidth, edge);
    if (edge.a > 0 && outlineWidth > 0)
        DrawLetters(painter, Vec2(0), outlineWidth, edge);
    DrawLetters(painter, Vec2(0), 0, GetColor());
}

void Text::DrawLetters(Painter& painter, Vec2 shift, float stroke, Color ink) const
{
    const float em = layout.FontSize();
    const Vec2 box = Size();
    const float top = (alignment.y - 0.5f) * (box.y - layout.Size().y) + layout.Size().y / 2;
    float baseline = top - em * (1 + Fonts::CapHeight) / 2;
    for (const TextLayout::Line& line : layout.Lines()) {
        const float width = line.width * em;
        float pen = (alignment.x - 0.5f) * (box.x - width) - width / 2;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const TextLayout::Letter& letter = layout.Letters()[i];
            if (letter.character > ' ')
                painter.DrawGlyph(letter.character, Vec2(pen, baseline) + shift, em, stroke, ink);
            pen += letter.advance * em;
        }
        baseline -= layout.LineHeight();
    }
}

} // namespace Vantor::Engine
