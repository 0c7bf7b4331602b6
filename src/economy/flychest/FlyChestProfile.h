#pragma once

#include "shell/profile/BaseModuleProfile.h"

namespace Pellmark {

/// Whether the fly chest is available, and whether it has had its first flight.
class FlyChestProfile : public BaseModuleProfile {
public:
    using BaseModuleProfile::BaseModuleProfile;

    void Save() override;
    void Load() override;

    bool IsUnlock = false;
    bool IsFirstShow = false;
};

} // namespace Pellmark
