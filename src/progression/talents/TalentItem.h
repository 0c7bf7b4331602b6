#pragma once

#include "engine/ui/Ui.h"
#include "progression/talents/TalentEvents.h"

namespace Pellmark {

struct TalentConfig;

/// The tile of one army-wide talent.
class TalentItem : public View {
public:
    explicit TalentItem(Entity& entity);

    void SetInfo(const TalentConfig& config);
    void SetInfoUnlock();
    void SetInfoLock();

    /// Looks locked, ready for IeUnlockFx.
    void SetLockInit();
    Routine IeUnlockFx();

    /// Takes the roll's highlight from whichever tile has it.
    void SetSelectItem();
    /// Celebrates the level that a roll has just given it.
    void SetInfoRandom();
    void HideInfoBar() { infoBar.SetActive(false); }

private:
    void OnStart() override;
    void Click();
    void OnItemClicked(const TalentItemClickEvent& click);
    void OnSelected(const SelectTalentEvent& selection);
    void ShowInfoBar();
    void ShowLock(bool isLocked);
    void ShowLevel();

    Widget& tile = Find("tile");
    Image& icon = Find<Image>("icon");
    Text& titleTxt = Find<Text>("titleTxt");
    Widget& levelBar = Find("levelBar");
    Text& levelTxt = Find<Text>("levelTxt");
    Widget& lockBar = Find("lockBar");
    Text& unlockTxt = Find<Text>("unlockTxt");
    Widget& infoBar = Find("infoBar");
    Text& nameTxt = Find<Text>("nameTxt");
    Text& effectTxt = Find<Text>("effectTxt");
    Widget& highlight = Find("highlight");
    Widget& glow = Find("glow");
    Widget& unlockFx = Find("unlockFx");

    TalentType talentType = TalentType::Attack;
    bool isUnlock = false;
    Tween tileAnimation;
    Tween infoAnimation;
};

} // namespace Pellmark
