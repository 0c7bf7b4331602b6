#pragma once

#include <cstdint>

namespace Pellmark {
struct GoldIapPackageInfo;
struct IapPackageInfo;
} // namespace Pellmark

/// What the shop's packages are worth to this player.
namespace Pellmark::ShopPackages {

/// The gold of a combo or a gold pack: the catalogue's, or the rounded price of the player's next army cards.
std::int64_t GoldOf(const GoldIapPackageInfo& package);

/// What a video gives at the current wave.
std::int64_t FreeGold();

/// The gold reaches the counter only when the reward pop-up's coins land.
void GrantCombo(const IapPackageInfo& package);

/// The regional shop on iPhone sells no packages.
bool AreOffered();

} // namespace Pellmark::ShopPackages
