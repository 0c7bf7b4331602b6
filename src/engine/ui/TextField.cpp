#include "engine/ui/TextField.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/layout/Builder.h"
#include "engine/ui/layout/LayoutNode.h"

#include <algorithm>
#include <cmath>

namespace Vantor::Engine {

void TextField::Read(const LayoutNode& node)
{
    Image::Read(node);
    maxLength = node.Integer("maxLength", maxLength);
    isNumeric = node.Flag("numeric", isNumeric);
    placeholder = &BuildWidget(node.Part("text", "field.placeholder", {{"placeholder", "key"}}), GetEntity());
    text = &static_cast<Text&>(BuildWidget(node.Part("text", "field.text", {{"name", "name"}}), GetEntity()));
    SetValue(node.String("text"));
}

const std::string& TextField::Value() const
{
    return text->Value();
}

void TextField::SetValue(std::string_view newValue)
{
    text->SetText(newValue);
    placeholder->SetActive(newValue.empty());
}

void TextField::Type(std::string_view utf8)
{
    std::string edited = Value();
    for (const char byte : utf8) {
        const auto length = std::ranges::count_if(edited, std::not_fn(IsContinuationByte));
        if (!IsContinuationByte(byte) && length >= maxLength)
            break;
        const bool isPartOfNumber = (byte >= '0' && byte <= '9') || (byte == '-' && edited.empty());
        if (isNumeric ? isPartOfNumber : static_cast<unsigned char>(byte) >= ' ')
            edited += byte;
    }
    if (edited == Value())
        return;
    SetValue(edited);
    changed(edited);
}

void TextField::EraseLast()
{
    std::string edited = Value();
    if (edited.empty())
        return;
    while (edited.size() > 1 && IsContinuationByte(edited.back()))
        edited.pop_back();
    edited.pop_back();
    SetValue(edited);
    changed(edited);
}

void TextField::OnTap()
{
    World::Use<Canvas>().Focus(this);
}

void TextField::Draw(Painter& painter) const
{
    Image::Draw(painter);
    if (World::Use<Canvas>().FocusedField() != this || std::fmod(World::Time().now, 1.0) > 0.6)
        return;
    const Vec2 lettering = text->LetteringSize();
    const float caret = LocalRect().min.x + text->Margins().left + lettering.x + 4;
    painter.FillRect(CentredRect({4, lettering.y}, {caret, 0}), text->GetColor());
}

} // namespace Vantor::Engine
