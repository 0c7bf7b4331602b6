#pragma once

#include "shell/data/GameConfiguration.h"
#include "shell/ui/BaseUI.h"

namespace Pellmark {

class UIParticles;

/// The banner that announces the lucky meter's verdict as a battle begins.
class TextUIPanel : public BaseUI {
public:
    static constexpr std::string_view Layout = "hud/TextUIPanel";
    explicit TextUIPanel(Entity& entity);

    void SetTextAnim(LuckyType luckyType);

private:
    void OnOutAnimationFinish() override { Empty(); }

    Routine CoAnnounce();
    void Appear();
    void Empty();

    Widget& band = Find("band");
    Widget& rect = Find("rect");
    Widget& glow = Find("glow");
    Text& txt = Find<Text>("txt");
    Text& bonusTxt = Find<Text>("bonusTxt");
    UIParticles& particle;
};

} // namespace Pellmark
