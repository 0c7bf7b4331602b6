#include "shell/home/MainLeftUIPanel.h"

namespace Pellmark {

MainLeftUIPanel::MainLeftUIPanel(Entity& entity) : BaseUI(entity) {}

void MainLeftUIPanel::SetInfo()
{
    Show();
}

} // namespace Pellmark
