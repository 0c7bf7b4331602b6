#pragma once

#include "engine/ui/Ui.h"
#include "shell/core/Prelude.h"

#include <cstdint>

namespace Pellmark {

enum class ChestType : std::uint8_t { Normal, Epic };

constexpr auto EnumNames(ChestType)
{
    return std::array{"Normal", "Epic"};
}

/// A chest that drops in and bursts open.
class ChestView : public View {
public:
    using View::View;

    void Appear();
    void Open();
    /// Shut and still.
    void Idle();

private:
    void SetOpen(bool isOpen);

    Widget& body = Find("body");
    Widget& shut = Find("shut");
    Widget& open = Find("open");
};

} // namespace Pellmark
