#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "shell/core/Prelude.h"
#include "shell/data/SoldierType.h"

namespace Pellmark {

struct FreeUpgradeTicket;

/// One card of the second free-upgrade form (upgrade/FreeUpgradeCardInfo): a kind, its stars with the next one to earn
/// pulsing, and a video button that upgrades it.
class FreeUpgradeCardInfo : public View {
public:
    explicit FreeUpgradeCardInfo(Entity& entity);

    void SetInfo(SoldierType type);
    /// Stops the pulse of the next star.
    void StopAnim();

    SoldierType Kind() const { return kind; }

private:
    void SetInfoStart(int level);
    void OnUpgradeVideoClick();
    void OnRewardComplete(FreeUpgradeTicket ticket);

    std::vector<Image*> stars = FindAll<Image>("star");
    Image& solderImg = Find<Image>("solderImg");
    Image& face = Find<Image>("face");
    Text& nameTxt = Find<Text>("nameTxt");

    SoldierType kind = SoldierType::None;
    Tween tween;
    /// The last coloured star; -1 when the row is full and plain.
    int colorStarCount = 0;
};

} // namespace Pellmark
