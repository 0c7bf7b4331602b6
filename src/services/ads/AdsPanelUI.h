#pragma once

#include "engine/ui/Ui.h"
#include "services/ads/AdsEvents.h"

namespace Vantor::Ads {

/// Covers the screen while a rewarded video is on its way. It goes when the request ends, or at a tap.
class AdsPanelUI : public View {
public:
    static constexpr std::string_view Layout = "services/AdsPanelUI";
    explicit AdsPanelUI(Entity& entity);

    Widget& Bar() const { return bar; }
    void SetText(std::string_view text) { adsTxt.SetText(std::string(text)); }

private:
    /// Degrees per second, clockwise.
    static constexpr float SpeedRoate = 240;

    void OnUpdate(float dt) override;
    void OnWaiting();
    void OnAdsClosed();

    Widget& bar = Find("bar");
    Text& adsTxt = Find<Text>("adsTxt");
    Widget& progressTrans = Find("progressTrans");
};

} // namespace Vantor::Ads
