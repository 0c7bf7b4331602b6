#pragma once

/// What the settings bar and the settings pop-up both do.
namespace Pellmark::SettingActions {

/// The player's own choice once there has been one, and until then the remote value.
bool DecideSoundState();
/// Switches music and effects together.
void ApplySoundState(bool isOn);
/// What a sound button does.
void ToggleSound();

/// Shows today's reward, or that it has been claimed. False in the first waves, which have none.
bool OpenDailyReward();

} // namespace Pellmark::SettingActions
