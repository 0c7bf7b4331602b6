#pragma once

#include "progression/recruit/SoldierCard.h"

namespace Pellmark {

/// One cell of the list of unlocked kinds: a card that stays covered until its place has a kind.
class CardItem : public View {
public:
    static constexpr std::string_view Layout = "cards/CardItem";

    explicit CardItem(Entity& entity);

    /// `index` is a position in the order of unlocking.
    void SetInfo(int index, bool isSelected);
    /// Covers the card, and turns it over after a moment's suspense.
    void SetSelected();

    Signal<> pressed;
    /// Its face has just come into view.
    Signal<> revealed;

private:
    void OpenCard();
    void ShowFace();

    Widget& rectTransform = Find("rectTransform");
    SoldierCard& card = Mount<SoldierCard>("card", Find<Text>("soliderName"), Find<Text>("desTxt"));
    Widget& noSoliderCard = Find("noSoliderCard");
    Widget& fxCardSelected = Find("fxCardSelected");
    bool hasKind = false;
};

} // namespace Pellmark
