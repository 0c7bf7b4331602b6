#pragma once

#include "shell/data/SoldierType.h"
#include "shell/ui/BaseUI.h"

namespace Pellmark {

class HomeSoldierBarPanel;
struct SoldierCountChangedEvent;
struct SoldierUnlockedEvent;
struct SoldierUpgradedEvent;

/// The bars of the castle and of every soldier in the home scene.
class HomeSoldierInfoPanel : public BaseUI {
public:
    static constexpr std::string_view Layout = "homescene/HomeSoldierInfoPanel";

    using BaseUI::BaseUI;

    /// Makes the bar at its first use. None is the castle.
    void SetSoldierInfo(SoldierType type, int level, int count, bool isCountShown);
    void RefreshSoldierInfoBar();
    /// Catches up, at the end of the frame, with the kinds that were unlocked away from home.
    void DoPendingAction();

private:
    void OnStart() override;
    /// The bars follow the camera, and so the window's shape too.
    void OnLateUpdate(float dt) override;
    void Place(SoldierType type) const;

    void Redraw(SoldierType type);
    void ShowChange(SoldierType type);
    Routine CoDoPendingAction();

    void OnSoldierUnlocked(const SoldierUnlockedEvent& event);
    void OnSoldierCountChanged(const SoldierCountChangedEvent& event);
    void OnSoldierUpgraded(const SoldierUpgradedEvent& event);
    void OnCastleUpgrade() { ShowChange(SoldierType::None); }

    EnumArray<SoldierType, HomeSoldierBarPanel*> soldierDicts{};
    bool isRefreshPending = false;
};

} // namespace Pellmark
