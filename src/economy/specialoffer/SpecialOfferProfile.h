#pragma once

#include "engine/core/Enums.h"
#include "shell/profile/BaseModuleProfile.h"

#include <cstdint>

namespace Pellmark {

/// Saves hold these numbers.
enum class SpecialOfferType : std::uint8_t { SpecialOffer2, SpecialOffer1 };

constexpr auto EnumNames(SpecialOfferType)
{
    return std::array{"SpecialOffer2", "SpecialOffer1"};
}

/// The special offer's running period, and what decides the next one.
class SpecialOfferProfile : public BaseModuleProfile {
public:
    using BaseModuleProfile::BaseModuleProfile;

    void Save() override;
    void Load() override;
    void GetRemoteConfig();

    bool SpecialOfferIsRunning() const { return CountDownRemaining > 0; }

    /// Losses count only while they could bring an offer.
    void AddLoseWaveCount(int value);
    void ResetLoseWaveCount() { LoseWaveCount = 0; }
    bool HasLostEnough() const;

    void MarkOfferTaken();
    /// The packages take turns, except that the second stays when it is taken, and the first now and then when it
    /// is not.
    void ChooseNextOffer();

    /// The package of the current or the next period.
    SpecialOfferType SSpecialOfferType = SpecialOfferType::SpecialOffer2;
    /// Periods started so far.
    int SpecialOfferShowCount = 0;
    /// The midnight before the last period started.
    int SpecialOfferTimeDay = 0;
    int CountDownRemaining = 0;
    /// Only carried from save to save.
    int LevelShowOffer = 0;
    /// Ever.
    bool IsFirstOfferTaken = false;
    // In the last period.
    bool IsOffer1Taken = false;
    bool IsOffer2Taken = false;
    /// A period has started at some time.
    bool SpecialOfferRunningTag = false;

    // Not saved.
    int LoseWaveCount = 0;
    bool IsShow = false;
};

} // namespace Pellmark
