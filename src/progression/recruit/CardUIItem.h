#pragma once

#include "progression/recruit/SoldierCard.h"

namespace Pellmark {

/// One card of reward soldiers, which can lie face down and be turned over.
class CardUIItem : public View {
public:
    static constexpr std::string_view Layout = "common/CardUIItem";

    using View::View;

    /// `level` is the number of soldiers, which shows only once the card has been opened.
    void SetInfo(SoldierType type, int level, float size, bool isCardBackShown);
    void OpenCard();

    /// Gives the player the card's soldiers, and empties it.
    void SpawnSolider();
    void ResetSoliderInfo();

    Widget& RectTransform() const { return rectTransform; }

    SoldierType soldierType = SoldierType::None;
    /// The number of soldiers.
    int SoliderLevel = 0;

private:
    void ShowFace();

    Widget& rectTransform = Root();
    SoldierCard& card = Mount<SoldierCard>("card", Find<Text>("soldierNameTxt"), Find<Text>("descriptionTxt"));
    Widget& cardBackGo = Find("cardBackGo");
    Text& countTxt = Find<Text>("countTxt");
    Tween flip;
};

} // namespace Pellmark
