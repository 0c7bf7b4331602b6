#pragma once

#include "engine/ui/Button.h"

namespace Vantor::Engine {

/// A button that switches between on and off.
class Toggle : public Button {
public:
    using Button::Button;

    void Read(const LayoutNode& node) override;

    bool IsOn() const { return isOn; }
    /// Sends no signal.
    void SetOn(bool on) { isOn = on; }

    /// The player switched it; sent before `clicked`.
    Signal<bool> changed;

protected:
    void OnTap() override;
    const Sprite* ShownSprite() const override { return isOn ? onSprite : OwnSprite(); }

private:
    const Sprite* onSprite = nullptr;
    bool isOn = false;
};

} // namespace Vantor::Engine
