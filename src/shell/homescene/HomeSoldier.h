#pragma once

#include "engine/scene/Entity.h"
#include "shell/data/SoldierType.h"

#include <string>

namespace Vantor::Engine {
class Animator;
class ModelRenderer;
} // namespace Vantor::Engine

namespace Pellmark {

struct HomeSoldierPlayEffectEvent;
struct SoldierCountChangedEvent;
struct SoldierUnlockedEvent;
struct SoldierUpgradedEvent;

/// The one soldier who stands for his kind at home, looking just as he will in battle. He is there once it is unlocked.
class HomeSoldier : public Component {
public:
    HomeSoldier(Entity& entity, SoldierType soldierType) : Component(entity), soldierType(soldierType) {}

    /// What his bar hangs under.
    Vec3 InfoBarPos() const { return GetEntity().Position(); }

    /// Both null until the kind is unlocked.
    ModelRenderer* renderer = nullptr;
    Animator* animator = nullptr;

private:
    void OnStart() override;

    void SetInfo();
    void SetAppearance();
    void SetModel(std::string name);
    void SetUpgradeAnim() const;
    void PlayEffect() const;

    void OnUnlocked(const SoldierUnlockedEvent& event);
    void OnUpgraded(const SoldierUpgradedEvent& event);
    void OnCountChanged(const SoldierCountChangedEvent& event);
    void OnPlayEffect(const HomeSoldierPlayEffectEvent& event);

    const SoldierType soldierType;
    std::string modelName;
};

} // namespace Pellmark
