/*
 * Fills the rows once at the start, then refreshes their locks, sprites and buttons at each
 * opening. IsInBattle is cleared only when the closing animation ends, so all rows see the same
 * value while the panel opens.
 */
#include "progression/talents/Talent2Panel.h"

#include "framework/utils/DeviceUtils.h"
#include "progression/talents/Talent2Item.h"

namespace Pellmark {

Talent2Panel::Talent2Panel(Entity& entity) : BaseUI(entity), talent2ItemList(MountAll<Talent2Item>("Talent2Item"))
{
    OnClick("OnClose", this, &Talent2Panel::Hide);
}

void Talent2Panel::OnStart()
{
    // The row number doubles as the index into the soldiers' unlock order.
    for (int row = 0; row < SoldierTalentRows; ++row)
        talent2ItemList.at(row)->SetInfo(row);
    if (DeviceUtils::IsTablet())
        Find("body").SetScale(0.75f);
}

void Talent2Panel::OnInAnimationStart()
{
    for (Talent2Item* row : talent2ItemList) {
        row->CheckUnlock();
        row->SetSoliderSprite();
        row->CheckAnimationStart();
    }
}

} // namespace Pellmark
