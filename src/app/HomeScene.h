#pragma once

#include "engine/core/Math.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

/// The home scene stands well out of the battle camera's sight.
inline const Vec3 HomeOrigin{200, 0, 0};

/// Builds the courtyard as data/places.json lays it out.
void BuildHomeScene();

} // namespace Pellmark
