#include "engine/ui/Toggle.h"

#include "engine/ui/layout/LayoutNode.h"

namespace Vantor::Engine {

void Toggle::Read(const LayoutNode& node)
{
    Button::Read(node);
    onSprite = node.Picture("onSprite");
    isOn = node.Flag("on", isOn);
}

void Toggle::OnTap()
{
    if (!IsInteractable())
        return;
    isOn = !isOn;
    changed(isOn);
    clicked();
}

} // namespace Vantor::Engine
