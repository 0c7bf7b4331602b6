/*
 * Opens the privacy policy in one of two forms, a configured web page or a bundled notice, and
 * settles the choice on each call.
 */
#include "services/consent/PrivacyPolicy.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

namespace {

// Indexed by Language, so the entries must keep the order of its values.
constexpr EnumArray<Language, std::string_view> Notices{{"text/privacy/en.html", "text/privacy/zh-TW.html"}};

} // namespace

void OpenPrivacyPolicy()
{
    Platform::DeviceService& device = Platform::Device();
    if (const std::string& address = device.Build().privacyPageUrl; Platform::IsWebAddress(address)) {
        device.OpenUrl(address);
        return;
    }
    device.OpenLocalPage(Assets::Path(Notices[World::Use<Localization>().CurrentLanguage()]));
}

} // namespace Pellmark
