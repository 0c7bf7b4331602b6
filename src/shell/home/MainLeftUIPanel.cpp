#include "shell/home/MainLeftUIPanel.h"

#include "economy/battlechest/BattleChest.h"

namespace Pellmark {

MainLeftUIPanel::MainLeftUIPanel(Entity& entity) : BaseUI(entity), battleChest(Mount<BattleChest>("BattleChest")) {}

void MainLeftUIPanel::SetInfo()
{
    battleChest.SetInfoHome();
    Show();
}

} // namespace Pellmark
