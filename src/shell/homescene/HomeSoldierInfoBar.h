#pragma once

#include "engine/ui/View.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

class HomeSoldierBarPanel;

/// A soldier's bar that belongs to a place in the world: it goes where its entity goes, and shows while that does.
class HomeSoldierInfoBar : public Component {
public:
    /// `layer` is a widget that covers the screen, for the bar to be drawn on.
    HomeSoldierInfoBar(Entity& entity, UiParent layer);

    void SetInfo(int level, int count, bool isCountShown);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLateUpdate(float dt) override;

    Handle<HomeSoldierBarPanel> bar;
};

} // namespace Pellmark
