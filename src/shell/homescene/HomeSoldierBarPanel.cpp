/*
 * Fills in the badge, stars and number of a tag, and plays its bounce.
 */
#include "shell/homescene/HomeSoldierBarPanel.h"

#include "shell/core/GameManager.h"
#include "shell/data/SpriteCollection.h"

namespace Pellmark {

void HomeSoldierBarPanel::SetInfo(SoldierType soldierType, int level, int count, bool isCountShown)
{
    const SpriteCollection& sprites = *Manager().spriteCollection;
    countBg.SetSprite(soldierType == SoldierType::None ? sprites.castleIcon : sprites.levelBgIcon);
    stars.SetLevel(level);
    countTxt.SetActive(isCountShown);
    countTxt.SetNumber(count);
}

void HomeSoldierBarPanel::Bounce()
{
    // Ends what still runs on the body, so that two bounces in quick succession do not pull at its
    // scale together.
    body.KillTweens();
    Sequence(body.GetEntity()).Append(body.ScaleTo(1.4f, 0.25f)).Append(body.ScaleTo(1, 0.5f).SetEase(Ease::OutBounce));
}

} // namespace Pellmark
