#pragma once

#include "framework/Prelude.h"

namespace Vantor::Core::Runtime {

/// The base of everything raised on the bus. Events are plain aggregates, raised as `GemChanged{.gems = 5}`.
struct GameEvent {};

} // namespace Vantor::Core::Runtime
