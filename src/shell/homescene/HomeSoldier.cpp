/*
 * Shows one kind of soldier at home and keeps his figure in step with the profile. Each event is
 * checked against his own kind first, then leads to a new look, the upgrade animation, the effect,
 * or several of these. The look is read from the profile each time, so the profile must be up to
 * date before an event is sent.
 */
#include "shell/homescene/HomeSoldier.h"

#include "battle/units/AnimatorParamerter.h"
#include "battle/units/SoldierLook.h"
#include "engine/animation/Animator.h"
#include "engine/render/ModelRenderer.h"
#include "shell/core/GameManager.h"
#include "shell/data/SoldierListData.h"
#include "shell/homescene/HomeSoldierPlayEffectEvent.h"
#include "shell/pool/ObjectPooler.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/profile/ProfileEvents.h"

namespace Pellmark {

namespace {

constexpr float ShadowRadius = 0.36f;

} // namespace

void HomeSoldier::OnStart()
{
    SetInfo();
    EventManager& events = EventManager::Instance();
    events.AddListener(this, &HomeSoldier::OnUnlocked);
    events.AddListener(this, &HomeSoldier::OnUpgraded);
    events.AddListener(this, &HomeSoldier::OnCountChanged);
    events.AddListener(this, &HomeSoldier::OnPlayEffect);
}

void HomeSoldier::SetInfo()
{
    const bool isUnlocked = Profile().GetSoldier(soldierType).IsUnlocked;
    // A locked kind is hidden and gets no figure here, which leaves renderer and animator null.
    SetActive(isUnlocked);
    if (isUnlocked)
        SetAppearance();
}

void HomeSoldier::SetAppearance()
{
    const int level = Profile().LevelOf(soldierType);
    const SoldierUnitData& unit = Manager().SoldierDatas->GetSoldierData(soldierType, level).unitData;
    // The model comes first, because dressing works on the renderer that this call may replace.
    SetModel(SoldierModelName(soldierType, unit.unitPrefab));
    DressSoldier(*renderer, soldierType, level, TeamType::Player);
}

void HomeSoldier::SetModel(std::string name)
{
    // Levels that share a model keep their figure and its animator, and are only dressed anew.
    if (name == modelName)
        return;
    // The name is moved from here, so the lines below use modelName.
    modelName = std::move(name);
    // The animator sits on the same entity and goes with it; both pointers are set again below.
    if (renderer)
        renderer->GetEntity().Destroy();

    Entity& figure = GetEntity().CreateChild(modelName);
    animator = &figure.Add<Animator>(modelName, "soldier");
    renderer = &figure.Add<ModelRenderer>(modelName);
    renderer->SetShadow({ShadowRadius});
}

void HomeSoldier::SetUpgradeAnim() const
{
    // The kind may still be locked when a play-effect event names it, and then there is no
    // animator.
    if (animator)
        animator->SetTrigger(AnimatorParamerter::Upgrade);
}

void HomeSoldier::PlayEffect() const
{
    Manager().Pooler->InstantiateEffect(EffectType::OpenSlot, GetEntity().Position());
}

void HomeSoldier::OnUnlocked(const SoldierUnlockedEvent& event)
{
    if (event.unlockedSoldier == soldierType)
        SetInfo();
}

void HomeSoldier::OnUpgraded(const SoldierUpgradedEvent& event)
{
    if (event.upgradedSoldierInfo.Type != soldierType)
        return;
    // The look goes first, so that the trigger reaches the new figure; set earlier, it would be
    // lost with the old one whenever the model changes.
    SetAppearance();
    SetUpgradeAnim();
    PlayEffect();
}

void HomeSoldier::OnCountChanged(const SoldierCountChangedEvent& event)
{
    if (event.changedSoldierInfo.Type == soldierType)
        PlayEffect();
}

void HomeSoldier::OnPlayEffect(const HomeSoldierPlayEffectEvent& event)
{
    if (event.soldierType != soldierType)
        return;
    SetUpgradeAnim();
    PlayEffect();
}

} // namespace Pellmark
