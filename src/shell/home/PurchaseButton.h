#pragma once

#include "engine/ui/Ui.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

/// The parts of a bottom-bar button that sells something for gold or for a video, and its three looks.
struct PurchaseButton {
    void ShowAffordable() const;
    void ShowUnaffordable() const;
    void ShowVideo() const;

    Image& button;
    Image& icon;
    Image& coin;
    Text& price;
    Widget& goldBar;
    Widget& videoBar;
};

} // namespace Pellmark
