#include "shell/home/MainRightUIPanel.h"

namespace Pellmark {

MainRightUIPanel::MainRightUIPanel(Entity& entity) : BaseUI(entity) {}

} // namespace Pellmark
