#pragma once

#include "engine/ui/Ui.h"
#include "shell/core/Prelude.h"

#include <vector>

namespace Pellmark {

/// A burst of confetti that flutters down, fired whenever it is switched on. Its layout is common/Confetti.
class Confetti : public View {
public:
    explicit Confetti(Entity& entity);

private:
    struct Piece {
        Widget* widget = nullptr;
        Vec2 velocity{0};
        /// Degrees a second.
        float spin = 0;
        float phase = 0;
    };

    void OnEnable() override;
    void OnUpdate(float dt) override;

    std::vector<Piece> pieces;
    float age = 0;
};

} // namespace Pellmark
