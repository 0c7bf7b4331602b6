#pragma once

#include "engine/assets/Json.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

/// Builds the courtyard round `origin`, as data/places.json lays it out.
void BuildHomeScene(const Json& places, Vec3 origin);

} // namespace Pellmark
