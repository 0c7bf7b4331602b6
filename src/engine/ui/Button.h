#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Image.h"

namespace Vantor::Engine {

class Text;

/// An image that squashes under the finger and signals when it is tapped. A sprite with a "_pressed" twin shows it.
class Button : public Image {
public:
    explicit Button(Entity& entity) : Image(entity) { SetBlocks(true); }

    void Read(const LayoutNode& node) override;

    /// The name that View::OnClick binds to.
    const std::string& Action() const { return action; }

    /// A button that is not interactable is greyed, and stops touches without answering them.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool isInteractable) { interactable = isInteractable; }
    bool IsGreyed() const override { return Image::IsGreyed() || (!interactable && greysWhenOff); }

    /// The text made by `key`, `text` or `labelName`, and the image made by `icon`. A DataError when there is none.
    Text& Label() const;
    Image& Icon() const;

    Signal<> clicked;

protected:
    bool OnPress(Vec2 point) override;
    void OnRelease() override;
    void OnTap() override;
    bool Catches(Vec2 point) const override;
    float ContentExtent(int axis) const override;
    void Arrange() const override;
    const Sprite* ShownSprite() const override;

private:
    void BuildFace(const LayoutNode& node);
    void Squash(float scale, float duration, Ease ease);

    std::string action;
    Widget* face = nullptr;
    Text* label = nullptr;
    Image* icon = nullptr;
    const Sprite* pressedSprite = nullptr;
    Tween squash;
    float pressedScale = 0.94f;
    bool interactable = true;
    bool greysWhenOff = true;
    bool isPressed = false;
};

} // namespace Vantor::Engine
