#include "platform/Device.h"

#include "engine/core/Log.h"
#include "platform/Http.h"

#include <algorithm>

namespace Vantor::Platform {

SystemLanguage LanguageFromTag(std::string_view tag)
{
    const std::string_view language = tag.substr(0, tag.find_first_of("-_.@"));
    if (language != "zh")
        return language == "en" ? SystemLanguage::English : SystemLanguage::Other;

    const auto mentions = [tag](std::string_view part) { return tag.find(part) != std::string_view::npos; };
    if (std::ranges::any_of(std::array{"Hans", "CN", "SG"}, mentions))
        return SystemLanguage::ChineseSimplified;
    if (std::ranges::any_of(std::array{"Hant", "TW", "HK", "MO"}, mentions))
        return SystemLanguage::ChineseTraditional;
    return SystemLanguage::Chinese;
}

void DeviceService::OpenUrl(std::string_view url)
{
    if (IsWebAddress(url))
        OpenInBrowser(std::string(url));
    else
        Engine::Log::Warning("Not opening \"{}\": it is not an http or https address", url);
}

} // namespace Vantor::Platform
