#pragma once

#include "engine/core/Enums.h"
#include "engine/core/Signal.h"

#include <fmt/core.h>

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace Vantor::Engine {

enum class Language { English, ChineseTraditional };

constexpr auto EnumNames(Language)
{
    return std::array{"English", "ChineseTraditional"};
}

/// The texts of the game in every language, from assets/text: World::Use<Localization>().
/// Each file is an object of sections, which only group the keys; all files must hold the same keys.
class Localization {
public:
    Localization();

    Language CurrentLanguage() const { return language; }
    void SetLanguage(Language newLanguage);

    bool Has(std::string_view key) const { return tables[language].contains(key); }
    /// The text with {0}, {1} and so on replaced by `arguments`. A missing key reads as the key.
    std::string Get(std::string_view key, std::span<const std::string> arguments = {}) const;

    Signal<> languageChanged;

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    EnumArray<Language, Table> tables;
    Language language = Language::English;
};

std::string LocalizeWith(std::string_view key, std::span<const std::string> arguments);

/// The text of a key in the current language, with the arguments in its {0}, {1} places.
template <class... Args>
std::string Localize(std::string_view key, const Args&... args)
{
    return LocalizeWith(key, std::array<std::string, sizeof...(Args)>{fmt::format("{}", args)...});
}

} // namespace Vantor::Engine
