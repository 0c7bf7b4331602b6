#pragma once

#include "battle/controller/PlayerType.h"
#include "engine/ui/Ui.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

struct GetLocationEvent;

/// One row of the PvP panels: the player's own, or an opponent's.
class PlayerItemInfo : public View {
public:
    PlayerItemInfo(Entity& entity, PlayerType playerType);

    /// The player's row, or the list's opponent of the row's strength.
    void SetInfo();
    /// The duel's opponent.
    void SetInfoPlayer();

    const PlayerType playerType;

private:
    void SetInfoUser();
    void SetInfoOpponent();
    void ShowFlag(int flagIndex);
    void FightBattle();
    void OnGetLocation(const GetLocationEvent& location);
    std::string PowerText(int power) const;

    Text& nameTxt = Find<Text>("nameTxt");
    Text& powerTxt = Find<Text>("powerTxt");
    Text* winTxt = FindOptional<Text>("winTxt");
    Image& flag = Find<Image>("flag");
    Image* Bg = FindOptional<Image>("Bg");
    Widget* battleImg = FindOptional("battleImg");
    Widget* winGo = FindOptional("winGo");
    /// Stands in for the player's flag while it is not known.
    Widget* flagHow = FindOptional("flagHow");
};

} // namespace Pellmark
