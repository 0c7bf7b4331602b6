/*
 * Works out a unit's boost from the talent system in force, and charges for upgrades of the
 * soldiers' own talents. UpdateGold doesn't check the balance itself, so CheckEnoughtGold has to
 * be asked first.
 */
#include "progression/talents/Talent2Controller.h"

#include "framework/utils/Saturating.h"
#include "shell/core/GameController.h"
#include "shell/data/RemoteValues.h"
#include "shell/profile/PlayerProfile.h"

namespace Pellmark {

TalentBoost Talent2Controller::GetBoost(SoldierType soldierType) const
{
    if (!Remote().IsTalentView)
        return {};
    if (Remote().talentRemoteType == TalentRemoteType::Talent1) {
        return {.damage = GetTalentBoostPercent(soldierType, TalentIndex::DamageAttack),
                .attackSpeed = GetTalentBoostPercent(soldierType, TalentIndex::Speed)};
    }
    // A kind without a row gets no boost. The percents used below are the real ones, not those
    // shown.
    const SoliderTalentInfo* row = talentProfile.GetTalentInfo(soldierType);
    if (!row || Remote().talentRemoteType != TalentRemoteType::Talent2)
        return {};
    return {.damage = row->stats[UpdateTalentType::Damage].real,
            .attackSpeed = row->stats[UpdateTalentType::AktSpeed].real,
            .hp = row->stats[UpdateTalentType::Hp].real};
}

bool Talent2Controller::CheckEnoughtGold(int index) const
{
    return Profile().Gold() >= GetGoldUpgrade(index);
}

void Talent2Controller::UpdateGold(int index)
{
    std::uint64_t& price = Row(index).goldUpgrade;
    Profile().SpendGold(price);
    // The reference writes the new price into the row: 100 becomes 300, then 900. Saturating keeps
    // a huge price from wrapping round to a small one.
    price = SaturatingMultiply(price, 3);
}

Talent2Controller& Talents()
{
    return *Controller().TalentTotalController;
}

} // namespace Pellmark
