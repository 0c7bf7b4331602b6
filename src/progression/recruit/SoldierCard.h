#pragma once

#include "progression/recruit/SoldierPortrait.h"

namespace Pellmark {

/// The front of an army card (common/SoldierCard). Its lettering lies over it and belongs to the screen that shows it,
/// in the styles cardName, cardDescription and cardCount.
class SoldierCard : public View {
public:
    SoldierCard(Entity& entity, Text& nameTxt, Text& descriptionTxt);

    /// At its level in the player's army.
    void SetKind(SoldierType type);
    void SetKind(SoldierType type, int level);

private:
    SoldierPortrait& portrait = GetEntity().Add<SoldierPortrait>();
    Text& nameTxt;
    Text& descriptionTxt;
};

/// "X2" and upwards; a single soldier goes without saying.
void ShowCardCount(Text& countTxt, int count);

/// Turns a card from face down to face up in half a second, and calls `onFaceUp` that many seconds in.
Tween FlipCard(Widget& card, float faceUpTime, Callback<> onFaceUp);

/// Bounces cards onto the table, one after another.
void DealCards(const std::vector<Widget*>& cards);

} // namespace Pellmark
