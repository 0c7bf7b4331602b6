#pragma once

#include "shell/profile/BaseModuleProfile.h"

namespace Pellmark {

/// The trade offer's saved count, which is written back as it was read.
class TradeSoliderProfile : public BaseModuleProfile {
public:
    using BaseModuleProfile::BaseModuleProfile;

    void Save() override;
    void Load() override;

    void AddShowCount(int value) { ShowCount += value; }

    int ShowCount = 0;
};

} // namespace Pellmark
