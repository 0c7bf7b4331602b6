#pragma once

#include "shell/core/Prelude.h"

#include <array>
#include <cstdint>
#include <string>

namespace Vantor::Engine {
class Json;
}

namespace Pellmark {

/// Whether renewing the opponents is free. Saves hold these numbers; CountDownReset is never set.
enum class PvpState : std::uint8_t { FreeReset, VideoReset, CountDownReset };

constexpr auto EnumNames(PvpState)
{
    return std::array{"FreeReset", "VideoReset", "CountDownReset"};
}

/// An opponent as the lists show it. Flag indexes PvpData::Flags.
struct PlayerInfo {
    PlayerInfo() = default;
    PlayerInfo(std::string name, int power, bool isWin, int flag)
        : Name(std::move(name)), Power(power), Flag(flag), IsWin(isWin)
    {
    }

    static PlayerInfo FromJson(const Json& json);
    Json ToJson() const;

    std::string Name;
    int Power = 0;
    int Flag = 0;
    /// Beaten.
    bool IsWin = false;
};

/// The player's own row.
struct UserInfo {
    UserInfo() = default;
    UserInfo(std::string name, int power, int winNumber, std::string country)
        : Name(std::move(name)), Power(power), WinNumber(winNumber), Country(std::move(country))
    {
    }

    static UserInfo FromJson(const Json& json);
    Json ToJson() const;

    void AddWin(int value);

    std::string Name = "You";
    int Power = 0;
    /// PvP fights won, ever.
    int WinNumber = 0;
    /// The English name of the country whose flag the row shows; empty while it is not known.
    std::string Country;
};

} // namespace Pellmark
