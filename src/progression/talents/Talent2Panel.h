#pragma once

#include "shell/ui/BaseUI.h"

namespace Pellmark {

class Talent2Item;

/// The screen of the soldiers' own talents, a row for each kind that has them.
class Talent2Panel : public BaseUI {
public:
    static constexpr std::string_view Layout = "talents/Talent2Panel";

    explicit Talent2Panel(Entity& entity);

    const std::vector<Talent2Item*> talent2ItemList;
    /// A battle has begun since the panel was last open, so the rows may offer their videos again.
    bool IsInBattle = false;

private:
    void OnStart() override;
    void OnInAnimationStart() override;
    void OnOutAnimationFinish() override { IsInBattle = false; }
};

} // namespace Pellmark
