#include "shell/home/MainRightUIPanel.h"

#include "battle/superboss/SuperBossUI.h"
#include "economy/luckyspin/LuckySpinHomeUI.h"
#include "progression/talents/Talent.h"

namespace Pellmark {

MainRightUIPanel::MainRightUIPanel(Entity& entity)
    : BaseUI(entity), luckySpinHomeUI(Mount<LuckySpinHomeUI>("LuckySpinHomeUI")),
      superBoss(Mount<SuperBossUI>("SuperBossUI")), talentBut(Mount<Talent>("Talent"))
{
}

void MainRightUIPanel::OnInAnimationStart()
{
    talentBut.CheckShowTalent();
}

} // namespace Pellmark
