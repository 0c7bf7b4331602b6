#pragma once

#include "engine/render/Bitmap.h"

#include <vector>

namespace Pellmark::Sheets {

using namespace Vantor::Engine;

/// One colour laid over another, both with straight alpha.
Color Over(Color top, Color bottom);

/// The pictures in rows, each in the middle of a cell as large as the largest.
Bitmap Collage(const std::vector<Bitmap>& pictures, int columns, Color paper);

} // namespace Pellmark::Sheets
