/*
 * Reads and checks the wheel's table, turns a resolved slot into a reward and looks up the
 * cooldown after a free spin. The checks cover what a spin relies on: eight slots, a weight to
 * draw from, and a prize in the slot of the first spin.
 */
#include "economy/luckyspin/LuckySpinData.h"

#include "engine/ui/Image.h"
#include "shell/data/TableReading.h"

#include <algorithm>

namespace Pellmark {

namespace {

/// As many as the picture of the disc has.
constexpr std::size_t SectorCount = 8;

} // namespace

LuckySpinItemData LuckySpinItemData::FromJson(const Json& json)
{
    // An empty slot keeps value and count at 0; its type and rate are all that is read.
    LuckySpinItemData slot{.Type = json["Type"].Get<LuckySpinItemType>(), .rate = ReadNotNegative<int>(json["rate"])};
    if (slot.Type == LuckySpinItemType::Troop) {
        slot.value = json["value"].GetInRange(1, 3);
        slot.count = json["count"].GetPositive<int>();
    } else if (slot.Type == LuckySpinItemType::Gold) {
        slot.value = json["value"].GetPositive<int>();
        json.Read("icon", slot.icon);
        json["icon"].Expect(Image::HasSprite(slot.icon), "the name of a sprite");
    }
    return slot;
}

Reward LuckySpinItemInfo::ToReward() const
{
    // The same value field holds a soldier kind here and an amount of gold below, so the type must
    // be tested first.
    if (itemType == LuckySpinItemType::Troop)
        return {.troops = {{Kind(), count}}};
    return {.gold = value};
}

LuckySpinData LuckySpinData::Read(const Json& json, int firstSpinResult)
{
    LuckySpinData data;
    for (const Json& seconds : FilledItems(json["nextFreeSpinTimeList"]))
        data.nextFreeSpinTimeList.push_back(seconds.GetPositive<int>());

    const Json list = json["itemDataList"];
    const auto& slots = data.itemDataList = list.Get<std::vector<LuckySpinItemData>>();
    // Stands ahead of the rate check, since the maximum of an empty list is undefined.
    list.Expect(slots.size() == SectorCount, "eight slots");
    list.Expect(std::ranges::max(slots, {}, &LuckySpinItemData::rate).rate > 0, "a rate above zero");
    // A negative number turns into a huge one in this cast and so fails the bounds test below.
    const auto first = static_cast<std::size_t>(firstSpinResult);
    list.Expect(first < slots.size() && slots[first].Type != LuckySpinItemType::None,
                "a prize in the slot that firstSpinResult names");
    return data;
}

int LuckySpinData::GetNextFreeSpinCoolDown(int spinCount) const
{
    // The count starts at 1, the list at 0: the first spin takes entry 0. With two entries a third
    // spin gets 0, which LuckySpinProfile::Spin takes as a wait until midnight.
    const auto index = static_cast<std::size_t>(std::max(spinCount - 1, 0));
    return index < nextFreeSpinTimeList.size() ? nextFreeSpinTimeList[index] : 0;
}

} // namespace Pellmark
