#pragma once

#include "engine/ui/Ui.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

/// What the UI manager draws over all panels: the flying coins and gems, the covers of a map change, and the clear
/// shield that takes every tap while a pop-up is on its way.
class ScreenOverlays : public View {
public:
    static constexpr std::string_view Layout = "shell/ScreenOverlays";
    using View::View;

    ParticleAttractor& GoldBustAttractor = Find<ParticleAttractor>("GoldBustAttractor");
    ParticleAttractor& GemBustAttractor = Find<ParticleAttractor>("GemBustAttractor");
    Widget& TapShield = Find("TapShield");
    Widget& BgChangeScene = Find("BgChangeScene");
    Panel& LoadingPanel = Find<Panel>("LoadingPanel");
};

} // namespace Pellmark
