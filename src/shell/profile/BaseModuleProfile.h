#pragma once

#include "engine/core/Handle.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

class PlayerProfile;

/// A feature's share of the saved state, built, loaded and saved by the PlayerProfile.
class BaseModuleProfile : public Tracked {
public:
    explicit BaseModuleProfile(PlayerProfile& baseProfile) : baseProfile(baseProfile) {}
    virtual ~BaseModuleProfile() = default;

    virtual void Save() = 0;
    virtual void Load() = 0;

protected:
    PlayerProfile& baseProfile;
};

} // namespace Pellmark
