/*
 * Converts a talent reward to and from JSON, where the members present tell which parts it has:
 * TalentType for a level, Row for a stat gain.
 */
#include "progression/talents/TalentReward.h"

#include "shell/profile/Saved.h"

namespace Pellmark {

TalentReward TalentReward::FromJson(const Json& json)
{
    TalentReward reward;
    if (json.Has("TalentType"))
        reward.levelUp = json["TalentType"].Get<TalentType>();
    // Row alone decides whether a gain is read. It may be 0 to 4, the rows that Grant can index.
    if (json.Has("Row")) {
        reward.gain = StatGain{.row = json["Row"].GetInRange(0, SoldierTalentRows - 1),
                               .stat = json["Stat"].Get<UpdateTalentType>(),
                               .real = json["Real"].GetInRange(0, Saved::MaxCount),
                               .fake = json["Fake"].GetInRange(0, Saved::MaxCount)};
    }
    return reward;
}

Json TalentReward::ToJson() const
{
    std::vector<Json::Member> members;
    // This assignment replaces the whole list, so it has to come before TalentType is appended.
    if (gain)
        members = {{"Row", gain->row}, {"Stat", gain->stat}, {"Real", gain->real}, {"Fake", gain->fake}};
    if (levelUp)
        members.emplace_back("TalentType", *levelUp);
    return Json::Object(members);
}

} // namespace Pellmark
