#pragma once

#include "shell/data/SoldierType.h"

#include <string>
#include <string_view>

namespace Vantor::Engine {
class ModelRenderer;
}

namespace Pellmark {

/// The model that shows a row's `unitPrefab`. The regional build has a dragon of its own.
std::string SoldierModelName(SoldierType type, std::string_view unitPrefab);

/// Paints a soldier's model in its side's colour, and gives it the hat or the crown of its level.
void DressSoldier(ModelRenderer& model, SoldierType type, int level, TeamType team);

} // namespace Pellmark
