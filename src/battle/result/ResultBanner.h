#pragma once

#include "battle/controller/BattleType.h"
#include "engine/ui/Ui.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

/// The head of the result screen: the emblem, and the ribbon with the verdict.
class ResultBanner : public View {
public:
    using View::View;

    void ShowWin(BattleType battleType);
    void ShowLoss();
    /// Ends the PvP title's animation.
    void Reset();

private:
    void SetLook(bool isWin);
    Routine CoShowPvpTitle();

    Widget& winEmblem = Find("congratulationImg");
    Widget& loseEmblem = Find("loseImg");
    Widget& winLight = Find("winLight");
    Image& bannerBottom = Find<Image>("bannerBottom");
    Text& congratulationTxt = Find<Text>("congratulationTxt");
    Widget& txtLose = Find("txtLose");
    Widget& textWinAnimGo = Find("textWinAnimGo");
};

} // namespace Pellmark
