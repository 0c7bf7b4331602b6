#pragma once

#include "engine/core/Callback.h"

namespace Vantor::Platform {

/// Makes the call at the start of the next step.
void Later(Engine::Callback<> call);

/// Makes the call after that many seconds of steps, whatever the time scale.
void AfterRealSeconds(float seconds, Engine::Callback<> call);

} // namespace Vantor::Platform
