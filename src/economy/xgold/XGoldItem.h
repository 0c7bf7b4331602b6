/*
 * A labelled cell that its owner fills, places and moves; its height is kept in the widget's own
 * position, so Scroll() goes on from wherever SetRectPosition() last put it.
 */
#pragma once

#include "economy/xgold/XGoldType.h"
#include "engine/ui/Ui.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

/// One cell of the reel.
class XGoldItem : public View {
public:
    static constexpr std::string_view Layout = "result/XGoldItem";
    using View::View;

    void SetInfo(XGoldType type, std::string_view label)
    {
        xGoldType = type;
        xgoldTxt.SetText(label);
    }

    void SetText(std::string_view label, Color color)
    {
        xgoldTxt.SetText(label);
        xgoldTxt.SetColor(color);
    }

    void SetImageBarColor(Color color) { imgBar.SetColor(color); }
    void SetRectPosition(float x, float y) { rectTrans.SetPosition({x, y}); }
    float Height() const { return rectTrans.Position().y; }
    // At a Speed of 1500, a step of 0.02 seconds raises the cell by 15.
    void Scroll(float dt) { SetRectPosition(0, Height() + Speed * dt / 2); }

    float Speed = 1500;
    XGoldType xGoldType = XGoldType::X1;

private:
    Widget& rectTrans = Root();
    Text& xgoldTxt = Find<Text>("xgoldTxt");
    Image& imgBar = Find<Image>("imgBar");
};

} // namespace Pellmark
