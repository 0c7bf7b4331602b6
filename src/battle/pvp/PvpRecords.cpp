/*
 * Converts the two PvP records to and from JSON for the save, asking for powers and win counts
 * from 0 to Saved::MaxInt on reading.
 */
#include "battle/pvp/PvpRecords.h"

#include "engine/assets/Json.h"
#include "framework/utils/Saturating.h"
#include "shell/profile/Saved.h"

namespace Pellmark {

PlayerInfo PlayerInfo::FromJson(const Json& json)
{
    // The values follow the constructor's order, with IsWin before Flag, unlike the order of the
    // members. Flag has no range check here; PvpProfile::RepairFlag does that.
    return {json["Name"].Get<std::string>(), json["Power"].GetInRange(0, Saved::MaxInt), json["IsWin"].Get<bool>(),
            json["Flag"].Get<int>()};
}

Json PlayerInfo::ToJson() const
{
    return Json::Object({{"Name", Name}, {"Power", Power}, {"Flag", Flag}, {"IsWin", IsWin}});
}

UserInfo UserInfo::FromJson(const Json& json)
{
    return {json["Name"].Get<std::string>(), json["Power"].GetInRange(0, Saved::MaxInt),
            json["WinNumber"].GetInRange(0, Saved::MaxInt), json["Country"].Get<std::string>()};
}

Json UserInfo::ToJson() const
{
    return Json::Object({{"Name", Name}, {"Power", Power}, {"WinNumber", WinNumber}, {"Country", Country}});
}

void UserInfo::AddWin(int value)
{
    WinNumber = SaturatingAdd(WinNumber, value);
}

} // namespace Pellmark
