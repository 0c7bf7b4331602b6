#pragma once

namespace Pellmark {

struct Options;

/// Plays the game in a window until the player closes it. False when the last save failed.
bool RunInWindow(const Options& options);

} // namespace Pellmark
