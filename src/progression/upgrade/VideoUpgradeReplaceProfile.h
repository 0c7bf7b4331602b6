#pragma once

#include "shell/profile/BaseModuleProfile.h"

namespace Pellmark {

/// Whether the home upgrade button may turn into a video offer.
class VideoUpgradeReplaceProfile : public BaseModuleProfile {
public:
    using BaseModuleProfile::BaseModuleProfile;

    void Save() override;
    void Load() override;

    bool IsUnlock = false;
};

} // namespace Pellmark
