/*
 * The part of the device service that is the same on every device: it sorts language tags into the
 * few languages told apart, and both ways of opening a page end in the virtual OpenInBrowser.
 */
#include "platform/Device.h"

#include "engine/core/Log.h"
#include "platform/Http.h"

#include <fmt/format.h>

#include <algorithm>

namespace Vantor::Platform {

SystemLanguage LanguageFromTag(std::string_view tag)
{
    // Without a separator find_first_of gives npos, and substr then keeps the whole tag.
    const std::string_view language = tag.substr(0, tag.find_first_of("-_.@"));
    if (language != "zh")
        return language == "en" ? SystemLanguage::English : SystemLanguage::Other;

    const auto mentions = [tag](std::string_view part) { return tag.find(part) != std::string_view::npos; };
    // Tested before the traditional marks, so "zh-Hans-HK" counts as simplified although it also
    // contains HK.
    if (std::ranges::any_of(std::array{"Hans", "CN", "SG"}, mentions))
        return SystemLanguage::ChineseSimplified;
    if (std::ranges::any_of(std::array{"Hant", "TW", "HK", "MO"}, mentions))
        return SystemLanguage::ChineseTraditional;
    return SystemLanguage::Chinese;
}

std::string FileUrl(const std::filesystem::path& file)
{
    const std::string path = std::filesystem::absolute(file).lexically_normal().generic_string();
    std::string url = "file://";
    for (const char c : path) {
        const bool isPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             std::string_view("/-._~").find(c) != std::string_view::npos;
        // The cast keeps bytes above 127 from turning negative: 0xC3 becomes %C3, and a space %20.
        url += isPlain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return url;
}

void DeviceService::OpenLocalPage(const std::filesystem::path& file)
{
    OpenInBrowser(FileUrl(file));
}

void DeviceService::OpenUrl(std::string_view url)
{
    if (IsWebAddress(url))
        OpenInBrowser(std::string(url));
    else
        Engine::Log::Warning("Not opening \"{}\": it is not an http or https address", url);
}

} // namespace Vantor::Platform
