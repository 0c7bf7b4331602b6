/*
 * Keeps the castle's turrets and its upgrade effect in step with the player's castle level.
 * Start-up and the castle upgrade event both read the level from the profile and rebuild the whole
 * row, while a play-effect event for the castle only shows the effect. The turrets are borrowed
 * from the object pooler.
 */
#include "shell/homescene/HomeCastle.h"

#include "battle/castle/WeaponRow.h"
#include "shell/core/GameManager.h"
#include "shell/data/RemoteValues.h"
#include "shell/homescene/HomeSoldierPlayEffectEvent.h"
#include "shell/pool/ObjectPooler.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/profile/ProfileEvents.h"

namespace Pellmark {

HomeCastle::HomeCastle(Entity& entity, const Entity& infoBar, Vec3 cannonPoint, float cannonPosWidth)
    : Component(entity), infoBar(infoBar), cannonPoint(cannonPoint), cannonPosWidth(cannonPosWidth)
{
}

void HomeCastle::OnStart()
{
    EventManager& events = EventManager::Instance();
    events.AddListener<CastleUpgradeEvent>(this, &HomeCastle::OnCastleUpgrade);
    events.AddListener(this, &HomeCastle::OnPlayEffect);
    SetWeapon(Profile().AllyCastleLevel);
}

void HomeCastle::SetWeapon(int level)
{
    // With this off nothing changes: no turrets are made, and weaponType keeps the value it had,
    // None at first.
    if (!Remote().isCastleAttack)
        return;

    const ObjectPooler& pooler = *Manager().Pooler;
    // The old turrets must go back under the type they were taken with, so this runs before
    // weaponType is overwritten.
    for (Entity* weapon : weaponList)
        pooler.DestroyHomeCastleWeapon(weaponType, *weapon);
    weaponList.clear();

    const WeaponRow row = WeaponRow::ForLevel(level);
    weaponType = row.type;
    for (int i = 0; i < row.count; ++i) {
        Entity& weapon = pooler.InstantiateHomeCastleWeapon(row.type, Vec3(0));
        weapon.SetParent(&GetEntity());
        // The offset is in the castle's own space, so it is set after the parent.
        weapon.SetLocalPosition(cannonPoint + Vec3(row.OffsetOf(i, cannonPosWidth), 0, 0));
        weaponList.push_back(&weapon);
    }
}

void HomeCastle::OnCastleUpgrade()
{
    PlayUpgradeEffect();
    SetWeapon(Profile().AllyCastleLevel);
}

void HomeCastle::OnPlayEffect(const HomeSoldierPlayEffectEvent& event)
{
    if (event.soldierType == SoldierType::None)
        PlayUpgradeEffect();
}

void HomeCastle::PlayUpgradeEffect() const
{
    const Vec3 effectPos = GetEntity().Position() - 0.3f * Axis::Forward;
    Manager().Pooler->InstantiateEffect(EffectType::CastleUpgrade, effectPos);
}

} // namespace Pellmark
