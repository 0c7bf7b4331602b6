#include "shell/home/MainRightUIPanel.h"

#include "progression/talents/Talent.h"

namespace Pellmark {

MainRightUIPanel::MainRightUIPanel(Entity& entity) : BaseUI(entity), talentBut(Mount<Talent>("Talent")) {}

void MainRightUIPanel::OnInAnimationStart()
{
    talentBut.CheckShowTalent();
}

} // namespace Pellmark
