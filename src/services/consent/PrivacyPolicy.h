#pragma once

namespace Pellmark {

/// Opens the privacy policy: the publisher's page when the build settings name a web address, otherwise the game's
/// own notice in the player's language, which ships with it.
void OpenPrivacyPolicy();

} // namespace Pellmark
