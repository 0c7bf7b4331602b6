#pragma once

#include "shell/core/Prelude.h"

#include <map>
#include <string>
#include <string_view>

namespace Vantor::Engine {
class Json;
}

namespace Pellmark {

/// Which continent each country is on.
struct CountryCodeCategory {
    static constexpr std::string_view DefaultContinentName = "northAmerica";

    /// Reads `{"europe": {"fr": "France"}}`. Without a text it logs an error and keeps what it has.
    void GenerateFromJson(const Json* countryCodeJson);

    /// Takes the code in either case. Empty for an unknown one.
    std::string GetContinentOfCountryCode(std::string code) const;

    /// Country names by continent and lower-case code.
    std::map<std::string, std::map<std::string, std::string>> countryCodeCategory;
};

} // namespace Pellmark
