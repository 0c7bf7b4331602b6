#pragma once

#include "engine/ui/Ui.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

/// What the UI manager draws over all panels: the flying coins and gems, and the covers of a map change.
class ScreenOverlays : public View {
public:
    static constexpr std::string_view Layout = "shell/ScreenOverlays";
    using View::View;

    ParticleAttractor& GoldBustAttractor = Find<ParticleAttractor>("GoldBustAttractor");
    ParticleAttractor& GemBustAttractor = Find<ParticleAttractor>("GemBustAttractor");
    Widget& BgChangeScene = Find("BgChangeScene");
    Panel& LoadingPanel = Find<Panel>("LoadingPanel");
};

} // namespace Pellmark
