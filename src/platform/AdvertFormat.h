/*
 * Pairs each advert format with its text by position, so both lists must keep the same order.
 */
#pragma once

#include <array>

namespace Vantor::Platform {

enum class AdvertFormat { Banner, Interstitial, Rewarded };
constexpr auto EnumNames(AdvertFormat)
{
    return std::array{"Banner", "Interstitial", "Rewarded"};
}

} // namespace Vantor::Platform
