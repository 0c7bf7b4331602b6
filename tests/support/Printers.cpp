/*
 * Turns game values into short readable text for gtest's failure messages. Compound values hand
 * their parts to `testing::PrintToString`, which comes back to the matching `PrintTo` for each, so
 * a part reads the same alone or nested.
 */
#include "support/Printers.h"

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "shell/profile/PendingRewards.h"
#include "shell/profile/SoldierInfo.h"

#include <utility>

namespace Vantor::Engine {

void PrintTo(const Color& color, std::ostream* out)
{
    *out << color.r << ", " << color.g << ", " << color.b << ", " << color.a;
}

void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << rect.min.x << ", " << rect.min.y << " to " << rect.max.x << ", " << rect.max.y;
}

} // namespace Vantor::Engine

namespace Pellmark {

// An unlocked kind gets no remark; a locked one ends as in `Archer, level 1, 0 troops, locked`.
void PrintTo(const SoldierInfo& soldier, std::ostream* out)
{
    *out << NameOf(soldier.Type) << ", level " << soldier.Level << ", " << soldier.Count << " troops"
         << (soldier.IsUnlocked ? "" : ", locked");
}

void PrintTo(const Reward& reward, std::ostream* out)
{
    const char* separator = "";
    // The first part is preceded by the empty separator and each later one by a comma, so 50 gold
    // and 2 gems read `50 gold, 2 gems`.
    const auto part = [&](auto&&... pieces) {
        *out << std::exchange(separator, ", ");
        (*out << ... << pieces);
    };
    if (reward.gold > 0)
        part(reward.gold, " gold");
    if (reward.gem > 0)
        part(reward.gem, " gems");
    // The list is printed by gtest, which puts it in braces and calls `PrintTo` for each entry.
    if (!reward.troops.empty())
        part("troops ", testing::PrintToString(reward.troops));
    if (!reward.talents.IsEmpty())
        part(testing::PrintToString(reward.talents));
    if (reward.wonWave)
        part(testing::PrintToString(*reward.wonWave));
    // The separator is still empty only if no part was written.
    if (*separator == '\0')
        *out << "nothing";
}

void PrintTo(const Troops& troops, std::ostream* out)
{
    *out << troops.count << " " << NameOf(troops.type);
}

void PrintTo(const WonWave& wave, std::ostream* out)
{
    *out << "won wave " << wave.wave << " of level " << wave.level << (wave.endsLevel ? ", its last" : "");
}

void PrintTo(const TalentReward& talents, std::ostream* out)
{
    *out << "talents {";
    // The comma belongs only between the two halves, so it depends on the gain that follows.
    if (talents.levelUp)
        *out << "a level of " << NameOf(*talents.levelUp) << (talents.gain ? ", " : "");
    if (talents.gain)
        PrintTo(*talents.gain, out);
    *out << "}";
}

void PrintTo(const StatGain& gain, std::ostream* out)
{
    *out << NameOf(gain.stat) << " of row " << gain.row << " up " << gain.real << " % (shown " << gain.fake << " %)";
}

} // namespace Pellmark
