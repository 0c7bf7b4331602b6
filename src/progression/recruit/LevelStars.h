#pragma once

#include "engine/ui/Ui.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

/// A level as a row of stars: they fill one by one, and then start again in the next colour (common/LevelStars).
class LevelStars : public View {
public:
    using View::View;

    void SetLevel(int level);

private:
    std::vector<Image*> stars = FindAll<Image>("star");
};

} // namespace Pellmark
