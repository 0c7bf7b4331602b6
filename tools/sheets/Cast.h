#pragma once

#include "Studio.h"

#include <string>
#include <vector>

namespace Pellmark::Sheets {

/// One soldier model and the colour that the player's side paints it.
struct Figure {
    std::string name;
    Color color;

    std::string ModelName() const { return "soldiers/" + name; }
};

Color EnemyColor();

/// Every kind in its three tiers, and then the two dragons that have no tiers.
std::vector<Figure> AllFigures();

/// Puts the figure on the stage, bare-headed and at the start of its Idle clip.
ModelRenderer& PlaceFigure(Studio& studio, const Figure& figure, Vec3 position = Vec3(0), float yaw = 0);

} // namespace Pellmark::Sheets
