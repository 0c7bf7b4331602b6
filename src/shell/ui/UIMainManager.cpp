#include "shell/ui/UIMainManager.h"

#include "shell/core/GameEvents.h"
#include "shell/data/RemoteConfigManager.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ScreenOverlays.h"

#include <algorithm>

namespace Pellmark {

namespace {

/// How long flying currency takes to reach its counter.
constexpr float FlightSeconds = 1;

} // namespace

UIMainManager::UIMainManager(Entity& entity, const GamePanels& panels)
    : Singleton(entity), GamePanels(panels), overlays(Spawn<ScreenOverlays>(entity))
{
}

void UIMainManager::OnStart()
{
    OnRemoteConfigFetched();
    EventManager::Instance().AddListener<RemoteConfigFetched>(this, &UIMainManager::OnRemoteConfigFetched);
    SetHomeUI();
}

void UIMainManager::OnRemoteConfigFetched()
{
    ShopPanel = Remote().shopType == 2 ? ShopPanelV2 : ShopPanelV1;
}

void UIMainManager::SetHomeUI()
{
    EventManager::Instance().Raise(StartInfoEvent{});
}

void UIMainManager::AddQueuePopup(BaseUI& popup)
{
    if (std::ranges::count(QueuePopup, &popup) == 0)
        QueuePopup.push_back(&popup);
}

void UIMainManager::RemoveQueuePopup(BaseUI& popup)
{
    std::erase(QueuePopup, &popup);
}

void UIMainManager::GetQueue()
{
    if (QueuePopup.empty())
        return;
    BaseUI* const next = QueuePopup.front();
    QueuePopup.pop_front();
    next->Show();
}

void UIMainManager::PlayGoldEffect(Widget& startPosition, int amount, int range)
{
    (void)startPosition, (void)amount, (void)range;
    After(FlightSeconds, {&Profile(), &PlayerProfile::RaiseGoldEvent});
}

void UIMainManager::PlayGemEffect(Widget& startPosition, int amount, int range)
{
    (void)startPosition, (void)amount, (void)range;
    After(FlightSeconds, {&Profile(), &PlayerProfile::RaiseGemEvent});
}

void UIMainManager::ShowLoading()
{
    overlays.LoadingPanel.Show();
}

void UIMainManager::SetDefaultBgChangeScene()
{
    overlays.BgChangeScene.SetActive(true);
}

void UIMainManager::HideLoading()
{
    overlays.LoadingPanel.Hide();
    overlays.BgChangeScene.SetActive(false);
}

} // namespace Pellmark
