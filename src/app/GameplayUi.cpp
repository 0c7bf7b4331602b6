#include "app/GameplayUi.h"

#include "engine/ui/Ui.h"
#include "services/ads/AdsPanelUI.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

namespace {

template <class T>
void Make(T*& panel, Widget& canvas)
{
    panel = &Spawn<T>(canvas);
}

} // namespace

void BuildGameplayUi()
{
    Widget& canvas = World::Use<Canvas>().CreateRoot("UIMainManager");
    GamePanels panels;

    // From back to front; a pop-up also comes to the front whenever it is shown.

    // The home screen

    // Battles

    // Army cards

    // Talents

    // Upgrade, trade and summon offers

    // The shop and the special offer

    // Secret shops and the battle chest

    // Daily reward, lucky wheel and fly chest

    // PvP

    // Settings and the tutorial

    Spawn<AdsPanelUI>(canvas);

    // Last, so that it starts after all that it switches between.
    canvas.GetEntity().Add<UIMainManager>(panels);
}

} // namespace Pellmark
