/*
 * Loads the texts of all languages at once and looks them up by key. The constructor flattens the
 * sections of each file into one table and refuses tables whose keys differ, so switching language
 * cannot lose a text. SetLanguage changes which table Get reads and signals it; LocalizeWith
 * reaches the shared instance through World.
 */
#include "engine/assets/Localization.h"

#include "engine/assets/Json.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

namespace Vantor::Engine {

namespace {

// Listed in the order of Language.
constexpr EnumArray<Language, std::string_view> Files{{"text/en.json", "text/zh-TW.json"}};

} // namespace

Localization::Localization()
{
    for (const Language each : EnumValues<Language>()) {
        for (const auto& [name, section] : Json::Load(Files[each]).Members()) {
            // A key must be unique across the sections of a file, because they share one table.
            for (const auto& [key, text] : section.Members())
                text.Expect(tables[each].emplace(key, text.Get<std::string>()).second, "a key that is used once");
        }
    }
    // Compares every table with every other, so a key missing on either side is found and the
    // message names the file that lacks it.
    for (const Language source : EnumValues<Language>()) {
        for (const auto& [key, text] : tables[source]) {
            for (const Language other : EnumValues<Language>()) {
                if (!tables[other].contains(key))
                    throw DataError(fmt::format("{}: expected the key \"{}\" of {}", Files[other], key, Files[source]));
            }
        }
    }
}

void Localization::SetLanguage(Language newLanguage)
{
    // The new language is stored before the signal, so listeners already read the new texts.
    // Choosing the current language signals nothing.
    if (std::exchange(language, newLanguage) != newLanguage)
        languageChanged();
}

std::string Localization::Get(std::string_view key, std::span<const std::string> arguments) const
{
    const auto found = tables[language].find(key);
    const std::string_view pattern = found != tables[language].end() ? found->second : key;

    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool isPlace = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
        // A character that is no digit gives an index far too large: 'n' gives 62, and one below
        // '0' wraps around. Such places stay as written, as does {2} with two arguments.
        const auto index = isPlace ? static_cast<std::size_t>(pattern[i + 1] - '0') : arguments.size();
        if (index < arguments.size()) {
            text += arguments[index];
            // With the loop's own step this passes all three characters. Inserted text is not
            // searched for places again.
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string LocalizeWith(std::string_view key, std::span<const std::string> arguments)
{
    return World::Use<Localization>().Get(key, arguments);
}

} // namespace Vantor::Engine
