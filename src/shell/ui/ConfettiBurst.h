#pragma once

#include "engine/ui/Ui.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

/// Throws confetti up from one point at the moment a reward is revealed (common/ConfettiBurst).
class ConfettiBurst : public View {
public:
    explicit ConfettiBurst(Entity& entity);

    void Play();

private:
    static void Throw(Widget& piece);

    std::vector<Widget*> pieces = FindAll("piece");
};

} // namespace Pellmark
