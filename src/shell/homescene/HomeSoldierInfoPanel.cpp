/*
 * Keeps one bar for each soldier kind and one for the castle, filled from the profile and placed
 * over the courtyard at each late update. Profile events redraw the bar concerned and bounce it.
 * Unlocks away from the home view only set a flag, which DoPendingAction later turns into a
 * refresh of all unlocked kinds.
 */
#include "shell/homescene/HomeSoldierInfoPanel.h"

#include "framework/utils/DeviceUtils.h"
#include "framework/utils/Saturating.h"
#include "progression/recruit/DataRandomizeProfile.h"
#include "shell/camera/CameraController.h"
#include "shell/data/GameConfiguration.h"
#include "shell/home/HomeScreen.h"
#include "shell/homescene/HomeController.h"
#include "shell/homescene/HomeSoldierBarPanel.h"
#include "shell/profile/ProfileEvents.h"

namespace Pellmark {

void HomeSoldierInfoPanel::OnStart()
{
    RefreshSoldierInfoBar();
    // The refresh goes through the unlocked soldiers only, so the castle is drawn separately.
    Redraw(SoldierType::None);

    EventManager& events = EventManager::Instance();
    events.AddListener(this, &HomeSoldierInfoPanel::OnSoldierUnlocked);
    events.AddListener(this, &HomeSoldierInfoPanel::OnSoldierCountChanged);
    events.AddListener(this, &HomeSoldierInfoPanel::OnSoldierUpgraded);
    events.AddListener<CastleUpgradeEvent>(this, &HomeSoldierInfoPanel::OnCastleUpgrade);
}

void HomeSoldierInfoPanel::OnLateUpdate(float)
{
    if (!IsVisible())
        return;
    for (const SoldierType type : EnumValues<SoldierType>()) {
        if (soldierDicts[type])
            Place(type);
    }
}

void HomeSoldierInfoPanel::Place(SoldierType type) const
{
    // The bar must exist already; both callers see to that.
    Widget& bar = soldierDicts[type]->Root();
    bar.SetAnchor(HomeController::Instance->GetInfoBarUIPosition(type));
    bar.SetScale(DeviceUtils::IsTablet() ? HomeScreen::TabletScale : 1);
}

void HomeSoldierInfoPanel::SetSoldierInfo(SoldierType type, int level, int count, bool isCountShown)
{
    if (!soldierDicts[type]) {
        soldierDicts[type] = &Spawn<HomeSoldierBarPanel>(*this);
        // Placed at once, so that a new bar does not wait for the next late update to reach its
        // spot.
        Place(type);
    }
    soldierDicts[type]->SetInfo(type, level, count, isCountShown);
}

void HomeSoldierInfoPanel::RefreshSoldierInfoBar()
{
    for (const SoldierType type : Profile().RandomProfile->SoliderUnlockList())
        Redraw(type);
}

void HomeSoldierInfoPanel::Redraw(SoldierType type)
{
    const int level = Profile().LevelOf(type);
    if (type == SoldierType::None)
        SetSoldierInfo(type, level, SaturatingCast<int>(GameConfiguration::GetCastleHp(level)), false);
    else
        SetSoldierInfo(type, level, Profile().GetSoldier(type).Count, true);
}

void HomeSoldierInfoPanel::ShowChange(SoldierType type)
{
    Redraw(type);
    // Redraw has made the bar if it was missing, so the pointer is valid here.
    soldierDicts[type]->Bounce();
}

void HomeSoldierInfoPanel::DoPendingAction()
{
    StartRoutine(CoDoPendingAction());
}

Routine HomeSoldierInfoPanel::CoDoPendingAction()
{
    co_await EndOfFrame();
    // The flag is cleared as it is read, so a second call with nothing new pending does nothing.
    if (std::exchange(isRefreshPending, false))
        RefreshSoldierInfoBar();
}

void HomeSoldierInfoPanel::OnSoldierUnlocked(const SoldierUnlockedEvent& event)
{
    if (!Profile().GetSoldier(event.unlockedSoldier).IsUnlocked)
        return;
    // One flag is enough for any number of unlocks, since the refresh redraws every unlocked kind,
    // though without the bounce.
    if (CameraController::Instance->isHomeView)
        ShowChange(event.unlockedSoldier);
    else
        isRefreshPending = true;
}

void HomeSoldierInfoPanel::OnSoldierCountChanged(const SoldierCountChangedEvent& event)
{
    ShowChange(event.changedSoldierInfo.Type);
}

void HomeSoldierInfoPanel::OnSoldierUpgraded(const SoldierUpgradedEvent& event)
{
    ShowChange(event.upgradedSoldierInfo.Type);
}

} // namespace Pellmark
