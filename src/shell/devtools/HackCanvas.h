#pragma once

#include "shell/data/SoldierType.h"
#include "shell/devtools/InGameHackUI.h"
#include "shell/ui/BaseUI.h"

#include <optional>
#include <string_view>

namespace Pellmark {

/// The makers' cheat screen: values typed into fields, a choice of soldier or the castle, and buttons that set the
/// profile, move through the campaign and change the speed of time. It holds the HUD switches and the one-click
/// cheats as well. Only the editor platform has it.
class HackCanvas : public BaseUI {
public:
    static constexpr std::string_view Layout = "devtools/HackCanvas";

    explicit HackCanvas(Entity& entity);

    void AddGold();
    void AddGem();
    void AddLevel();
    void AddWave();
    void GotoLevel();
    void UpgradeSoldier();
    void AddSoldier();
    void NextLevel();
    void NextWave();
    void HackSpeed(int xSpeed);
    void SpeedNormal();
    /// Never buys: it tells why. Always -1.
    int CheckBuySoldierByGold(int value);
    void OnRightButtonDown() {}
    void OnRightButtonUp() {}

    /// An empty text clears it at once; any other stays three seconds.
    void SetErrorTxt(std::string_view text);

private:
    void OnStart() override;

    /// The field's whole number, or nothing, with the error shown when one is named.
    std::optional<int> ReadNumber(const TextField& field, std::string_view errorWhenEmpty = {});
    /// Null for the castle.
    SoldierType SelectedKind() const;
    void ShowSpecialOffer(int type);
    void SpawnTestSoldiers();
    Routine CoHideError();

    TextField& levelTxt = Find<TextField>("levelTxt");
    TextField& goldTxt = Find<TextField>("goldTxt");
    TextField& gemTxt = Find<TextField>("gemTxt");
    TextField& waveCountTxt = Find<TextField>("waveCountTxt");
    TextField& solderLevelTxt = Find<TextField>("solderLevelTxt");
    TextField& solderCountTxt = Find<TextField>("solderCountTxt");
    TextField& testCountTxt = Find<TextField>("testCountTxt");
    Dropdown& soldierDropdown = Find<Dropdown>("soldierDropdown");
    Text& errorTxt = Find<Text>("errorTxt");
    InGameHackUI& inGameHackUI = Mount<InGameHackUI>("InGameHackUI");
    float holdRightButtonTime = 0;
    bool isRightButtonHold = false;
    RoutineHandle hideError;
};

/// The round button that opens the cheat screen, over the home screen's left column.
class HackCanvasButton : public View {
public:
    static constexpr std::string_view Layout = "devtools/HackCanvasButton";
    HackCanvasButton(Entity& entity, HackCanvas& hackCanvas);
};

} // namespace Pellmark
