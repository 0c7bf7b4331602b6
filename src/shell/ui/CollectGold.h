#pragma once

#include "shell/core/Prelude.h"

namespace Vantor::Engine {
class Widget;
}

namespace Pellmark {

class PendingReward;

/// Pays a reward of gold that many times over, with coins flying from `start` to the counter. Nothing happens when no
/// gold is owed. A multiplier that adds to the debt saves the profile.
void CollectGold(PendingReward& reward, Widget& start, int multiplier = 1);

} // namespace Pellmark
