#pragma once

#include "progression/talents/TalentType.h"
#include "services/ads/RewardedVideo.h"

#include <string_view>

/// What the three talent screens have in common.
namespace Pellmark::TalentLook {

inline constexpr std::string_view GoldButton = "ui/button_blue";
inline constexpr std::string_view VideoButton = "ui/button_yellow";
inline constexpr std::string_view OffButton = "ui/button_grey";

std::string_view StatIcon(UpdateTalentType stat);
/// "5 %".
std::string Percent(int percent);

/// A video that is tracked as `shownEvent` when it starts, and as `place` when it has been watched.
RewardedVideo Video(std::string_view place, std::string_view shownEvent, Callback<> onReward);

} // namespace Pellmark::TalentLook
