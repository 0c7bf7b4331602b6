/*
 * Builds a lookup from continent to countries out of JSON and searches it by country code. Loading
 * replaces the whole table, and a search goes through the continents until one holds the code.
 */
#include "services/consent/CountryCodeCategory.h"

#include "engine/assets/Json.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>

namespace Pellmark {

void CountryCodeCategory::GenerateFromJson(const Json* countryCodeJson)
{
    if (!countryCodeJson) {
        Log::Error("Json file null");
        return;
    }
    countryCodeCategory.clear();
    for (const auto& [continent, countries] : countryCodeJson->Members()) {
        for (const auto& [code, name] : countries.Members())
            countryCodeCategory[continent][code] = name.Get<std::string>();
    }
}

std::string CountryCodeCategory::GetContinentOfCountryCode(std::string code) const
{
    // Only the argument is lowered, so the loaded codes must be lower-case already: "FR" finds
    // "fr". The unsigned parameter matters because tolower is undefined for negative values.
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [continent, countries] : countryCodeCategory) {
        if (countries.contains(code))
            return continent;
    }
    return {};
}

} // namespace Pellmark
