#pragma once

#include "drive/Driver.h"

#include <string>
#include <vector>

namespace Pellmark {

/// Turns down whatever pop-ups stand between the player and the home screen, the most harmless way first (close,
/// no thanks, later, skip, cancel, the plain claim of a choice), until Fight can be tapped. Plays no video.
/// Returns the panels it turned down, in order; fails if the screen never clears.
std::vector<std::string> DismissPopups(Driver& game);

} // namespace Pellmark
