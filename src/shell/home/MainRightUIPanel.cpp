#include "shell/home/MainRightUIPanel.h"

#include "economy/luckyspin/LuckySpinHomeUI.h"
#include "progression/talents/Talent.h"

namespace Pellmark {

MainRightUIPanel::MainRightUIPanel(Entity& entity)
    : BaseUI(entity), luckySpinHomeUI(Mount<LuckySpinHomeUI>("LuckySpinHomeUI")), talentBut(Mount<Talent>("Talent"))
{
}

void MainRightUIPanel::OnInAnimationStart()
{
    talentBut.CheckShowTalent();
}

} // namespace Pellmark
