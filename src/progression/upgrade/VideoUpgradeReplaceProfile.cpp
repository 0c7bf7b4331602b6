/*
 * Keeps one unlock flag across runs: Save writes the field under a preference key and Load reads
 * it back.
 */
#include "progression/upgrade/VideoUpgradeReplaceProfile.h"

#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/Saved.h"

namespace Pellmark {

void VideoUpgradeReplaceProfile::Save()
{
    Saved::SetFlag(PlayerPrefParameter::IS_UNLOCK_VIDEO_UPGRADE, IsUnlock);
}

void VideoUpgradeReplaceProfile::Load()
{
    IsUnlock = Saved::Flag(PlayerPrefParameter::IS_UNLOCK_VIDEO_UPGRADE);
}

} // namespace Pellmark
