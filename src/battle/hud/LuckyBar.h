#pragma once

#include "engine/ui/Ui.h"
#include "shell/data/GameConfiguration.h"

#include <string>
#include <vector>

namespace Pellmark {

/// Sweeps across the meter's nested zones. The number of zones under it decides a battle's luck.
class LuckyArrow : public View {
public:
    LuckyArrow(Entity& entity, const std::vector<Widget*>& zones);

    /// Judges by the zones that it overlaps now.
    void SetLuckyType();
    /// While the tutorial points at the meter, the arrow is held at the centre.
    void SetTutorial(bool isInTutorial);

    LuckyType luckyType = LuckyType::Normal;
    bool IsStop = false;
    /// In the bar's units a second.
    float Speed = 10;

private:
    void OnStart() override;
    void OnUpdate(float dt) override;
    void OnZoneEnter(Entity& zone);
    void OnZoneExit(Entity& zone);

    Widget& rect = Root();
    Image& arrowImg = Find<Image>("arrowImg");
    /// The sweep turns this far from the centre.
    float limitMoveX = 0;

    std::vector<const Entity*> luckyItems;
    bool IsMoveRight = true;
    bool isTutorial = false;
    float originalSpeed = 0;
};

/// The timing meter above the Fight button.
class LuckyBar : public View {
public:
    static constexpr std::string_view Layout = "hud/LuckyBar";
    explicit LuckyBar(Entity& entity);

    LuckyArrow& luckyArrow = Mount<LuckyArrow>("LuckyArrow", FindAll("zone"));
};

/// What a verdict does to the damage, such as "+20%".
std::string FormatLuckyPercent(LuckyType luckyType);

} // namespace Pellmark
