#pragma once

#include "engine/ui/Ui.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

/// PvP's button on the home screen: hidden, locked with the wave that opens it, or open.
class PvpIcon : public View {
public:
    explicit PvpIcon(Entity& entity);

    void SetInfo();
    /// The locked look once the button is due, while PvP is still locked.
    void SetInfoShowIcon();

    Widget& NotiGo() const { return notiGo; }

private:
    void OnStart() override;
    void SetUnlockedLook();
    void OnFreeReset();
    void Click();

    Widget& fxPvp = Find("fxPvp");
    Widget& lockGo = Find("lock");
    Widget& notiGo = Find("noti");
    Text& levelUnlockTxt = Find<Text>("levelUnlockTxt");
    Image& icon = Find<Image>("icon");
    Widget& Bar = Find("Bar");
};

/// Opens the PvP panel of the variant in use.
void ShowPvpPanel();

} // namespace Pellmark
