#pragma once

#include "engine/ui/Ui.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

/// The home screen's button that opens the talents. Its badge says that a new one is waiting.
class Talent : public View {
public:
    explicit Talent(Entity& entity);

    void CheckShowTalent();

private:
    void Click();
    void HideBadge();

    Widget& noti = Find("noti");
};

} // namespace Pellmark
