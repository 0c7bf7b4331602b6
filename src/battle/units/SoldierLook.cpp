#include "battle/units/SoldierLook.h"

#include "engine/render/ModelRenderer.h"
#include "shell/core/GameManager.h"
#include "shell/data/RemoteValues.h"
#include "shell/data/SpriteCollection.h"

namespace Pellmark {

std::string SoldierModelName(SoldierType type, std::string_view unitPrefab)
{
    const bool isRegional = type == SoldierType::Dragon && Remote().IsChina;
    return "soldiers/" + std::string(isRegional ? "long_dragon" : unitPrefab);
}

void DressSoldier(ModelRenderer& model, SoldierType type, int level, TeamType team)
{
    const SpriteCollection& art = *Manager().spriteCollection;
    model.SetSilhouette(std::nullopt);
    model.SetPaint(PaintSlot::Team, art.GetBodyMat(type, level, team).color);

    // The three levels of a tier go bareheaded, in a hat and in a crown. From the top level on the crown is gold.
    const bool isTopLevel = level >= MaxUpgradeLevel;
    model.SetNodeVisible("hat", !isTopLevel && level % 3 == 2);
    model.SetNodeVisible("crown", isTopLevel || (level > 0 && level % 3 == 0));
    model.SetPaint(PaintSlot::Crown, (isTopLevel ? art.yellowMat : art.whiteMat).color);
}

} // namespace Pellmark
