/*
 * Turns talent values into what the talent screens show and request: a stat into its icon, a
 * percent into text, and a place with an event name into a rewarded video.
 */
#include "progression/talents/TalentLook.h"

#include "shell/core/GameManager.h"
#include "shell/data/SpriteCollection.h"

#include <fmt/core.h>

namespace Pellmark::TalentLook {

std::string_view StatIcon(UpdateTalentType stat)
{
    const SpriteCollection& sprites = *Manager().spriteCollection;
    // Damage and AktSpeed are matched by name; everything else, Hp included, gets the HP icon.
    if (stat == UpdateTalentType::Damage)
        return sprites.DamageSp;
    return stat == UpdateTalentType::AktSpeed ? sprites.AtkSpeedSp : sprites.HpSp;
}

std::string Percent(int percent)
{
    return fmt::format("{0} %", percent);
}

RewardedVideo Video(std::string_view place, std::string_view shownEvent, Callback<> onReward)
{
    return {.place = place,
            .onReward = std::move(onReward),
            .shownEvent = TrackedEvent(shownEvent, {{"value", 1}}),
            .inEditor = InEditor::RewardOnly};
}

} // namespace Pellmark::TalentLook
