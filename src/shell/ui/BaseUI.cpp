#include "shell/ui/BaseUI.h"

namespace Pellmark {

BaseUI::BaseUI(Entity& entity) : View(entity)
{
    uiElement.showStarted.Add(this, &BaseUI::OnInAnimationStart);
    uiElement.showFinished.Add(this, &BaseUI::OnInAnimationFinish);
    uiElement.hideStarted.Add(this, &BaseUI::OnOutAnimationStart);
    uiElement.hideFinished.Add(this, &BaseUI::OnOutAnimationFinish);
}

} // namespace Pellmark
