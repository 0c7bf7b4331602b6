#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/View.h"
#include "framework/pool/Prefab.h"
#include "shell/core/Prelude.h"

#include <string_view>

namespace Pellmark {

/// A pooled notice that rises from where it was put, and then goes back to its pool.
///
///     TextFly::Instantiate(button.Position(), *button.Parent()).SetInfo("T_NotEnoughCoin");
class TextFly : public View {
public:
    static constexpr float DefaultFontSize = 30;

    static Prefab MakePrefab();
    /// `position` is measured from the parent's centre.
    static TextFly& Instantiate(Vec2 position, UiParent parent);

    using View::View;

    void SetInfo(std::string_view key, float fontSize = DefaultFontSize);
    /// This form takes the words themselves.
    void SetInfo(std::string_view text, float fontSize, float duration);

private:
    void Rise(float fontSize, float height, float duration);

    Widget& rect = Root();
    Text& flyTxt = Find<Text>("flyTxt");
};

} // namespace Pellmark
