#pragma once

#include "engine/ui/Ui.h"
#include "shell/data/LevelData.h"

#include <vector>

namespace Pellmark {

/// One wave's marker on the wave bar.
class WaveItem : public View {
public:
    static constexpr std::string_view Layout = "hud/WaveItem";
    using View::View;

    void SetInit(int waveIndex, WaveType waveType);
    void SetColor(Color color) { waveStatus.SetColor(color); }
    void SetWaveBossInfo();
    /// The current wave's marker is bigger, and throbs.
    void SetCurrent(bool isCurrent);

    bool IsBoss() const { return skullGo.IsActive(); }
    Color GetColor() const { return waveStatus.GetColor(); }

    int WaveIndex = 0;

private:
    Widget& rectTrans = Root();
    Widget& glow = Find("glow");
    Widget& skullGo = Find("skullGo");
    Image& waveStatus = Find<Image>("waveStatus");
};

/// The waves of the current level as a row of markers, between its number and the next level's.
class WaveBar : public View {
public:
    using View::View;

    void SetNextLevel();
    void SetNextWave() { SetInfoWave(); }

    void SpawnWaveItems();
    void SetInfoWave();
    /// Shows every wave as still to come.
    void SetWaveInfoInit();

    const std::vector<WaveItem*>& Items() const { return waveItemList; }

private:
    Widget& lineWave = Find("lineWave");
    Widget& progress = Find("progress");
    Text& currentLvlTxt = Find<Text>("currentLvlTxt");
    Text& nextLvlTxt = Find<Text>("nextLvlTxt");
    const float levelTxtWidth = Find("levelSpace").Size().x;

    std::vector<WaveItem*> waveItemList;
};

} // namespace Pellmark
