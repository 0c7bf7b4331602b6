#include "shell/home/MainLeftUIPanel.h"

#include "economy/battlechest/BattleChest.h"
#include "economy/specialoffer/SpecialOffer.h"

namespace Pellmark {

MainLeftUIPanel::MainLeftUIPanel(Entity& entity)
    : BaseUI(entity), battleChest(Mount<BattleChest>("BattleChest")), specialOffer(Mount<SpecialOffer>("SpecialOffer"))
{
}

void MainLeftUIPanel::SetInfo()
{
    battleChest.SetInfoHome();
    Show();
}

} // namespace Pellmark
