#pragma once

#include "framework/singleton/Singleton.h"
#include "shell/data/SoldierType.h"

namespace Pellmark {

class HomeCastle;
class HomeSoldier;

/// The courtyard behind the home screen: the scenery, the castle, and a soldier of every kind in the army.
class HomeController : public Singleton<HomeController> {
public:
    /// None has no soldier.
    using Soldiers = EnumArray<SoldierType, HomeSoldier*>;

    HomeController(Entity& entity, Entity& environment, HomeCastle& castle, Entity& soldierGroup,
                   const Soldiers& soldiers);

    /// A page that covers the whole screen hides the courtyard meanwhile, to save drawing it.
    void ShowHomeEnvironments();
    void HideHomeEnvironment();

    /// Where that kind's bar belongs, or the castle's for None, from (0, 0) at the screen's lower left to (1, 1).
    Vec2 GetInfoBarUIPosition(SoldierType type) const;

    HomeCastle& homeCastle;
    const Soldiers soldierDict;

private:
    Entity& environmentGo;
    Entity& soldiersGo;
};

} // namespace Pellmark
