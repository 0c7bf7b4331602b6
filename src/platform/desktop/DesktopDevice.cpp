/*
 * Finds the player's language in the environment's locale variables and opens web addresses
 * through SDL.
 */
#include "platform/desktop/DesktopDevice.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <cstdlib>

namespace Vantor::Platform {

SystemLanguage DesktopDevice::Language() const
{
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first of them may hold a list, best first.
        if (const char* value = std::getenv(variable); value && *value) {
            const std::string_view locales = value;
            // "de:en" gives "de". Without a colon, find returns npos and the whole value is passed
            // on, such as "fr_FR.UTF-8".
            return LanguageFromTag(locales.substr(0, locales.find(':')));
        }
    }
    return SystemLanguage::English;
}

void DesktopDevice::OpenInBrowser(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0)
        Engine::Log::Error("{} could not be opened in a browser: {}", url, SDL_GetError());
}

} // namespace Vantor::Platform
