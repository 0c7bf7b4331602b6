#pragma once

#include "shell/data/SoldierType.h"
#include "shell/profile/BaseModuleProfile.h"

namespace Pellmark {

/// The two card kinds that saves carry. The game only passes them on from one save to the next.
class CardRewardProfile : public BaseModuleProfile {
public:
    using BaseModuleProfile::BaseModuleProfile;

    void Save() override;
    void Load() override;

    SoldierType normalSoliderCard = SoldierType::None;
    SoldierType videoSoliderCard = SoldierType::None;
};

} // namespace Pellmark
