/*
 * Fills the wheel with prizes, one view for each entry of the list, showing either a gold bar or a
 * troop bar.
 */
#include "economy/luckyspin/LuckySpinWheel.h"

#include "framework/utils/NumberConverter.h"
#include "progression/recruit/SoliderUpgradeInfo.h"

namespace Pellmark {

void LuckySpinRewardItemUI::SetInfo(const LuckySpinItemInfo& itemInfo)
{
    const bool isGold = itemInfo.itemType == LuckySpinItemType::Gold;
    const bool isTroop = itemInfo.itemType == LuckySpinItemType::Troop;
    // Both bars are set on every call because the views are reused, and a sector may change from
    // gold to troops.
    goldBar.SetActive(isGold);
    soldierBar.SetActive(isTroop);
    if (isGold) {
        goldIcon.SetSprite(itemInfo.icon);
        goldCountTxt.SetText(NumberConverter::ToStringN0(itemInfo.value, NumberLengthType::Short));
    } else if (isTroop) {
        soldierIcon.SetSprite(SoliderUpgradeInfo::Of(itemInfo.Kind()).Sprite);
        soldierCountTxt.SetNumber(itemInfo.count);
    }
}

void LuckySpinWheel::SetInfo(const std::vector<LuckySpinItemInfo>& itemList)
{
    // Spawns only the views still lacking: with 6 present and 8 prizes, it adds 2.
    while (slots.size() < itemList.size())
        slots.push_back(&Spawn<LuckySpinRewardItemUI>(disc));
    for (std::size_t i = 0; i < itemList.size(); ++i)
        slots[i]->SetInfo(itemList[i]);
}

} // namespace Pellmark
