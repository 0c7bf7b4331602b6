#pragma once

#include "engine/ui/Ui.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

/// Rolls a shown number up to a new value. The text takes that value at once, so that the layout round it holds
/// still, and a twin laid over it does the rolling.
class CountUp {
public:
    CountUp(Text& text, Text& twin) : text(text), twin(twin) {}

    void Set(int number);
    void RollTo(int number);

private:
    Text& text;
    Text& twin;
    int value = 0;
};

} // namespace Pellmark
