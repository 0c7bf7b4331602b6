/*
 * Draws a level's waves as a row of markers, coloured by how they compare with the profile's wave
 * index. SetNextLevel first fits the markers to the level data, then SetInfoWave styles them and
 * sizes the progress strip; a new wave needs only the second step. Markers are reused between
 * levels, and only the difference is spawned or destroyed.
 */
#include "battle/hud/WaveBar.h"

#include "framework/utils/ColorUtils.h"
#include "shell/core/GameManager.h"
#include "shell/profile/PlayerProfile.h"

namespace Pellmark {

namespace {

constexpr Color PreviousWaveColor = Color::Rgb(0x8BE84E);
constexpr Color CurrentWaveColor = Color::Rgb(0xFFD43B);
constexpr Color NextWaveColor = Color::Rgb(0x7C8DBE);

} // namespace

void WaveItem::SetInit(int waveIndex, WaveType waveType)
{
    WaveIndex = waveIndex;
    // The skull's active state doubles as the flag that IsBoss reads, so it must be set before the
    // scale is chosen.
    skullGo.SetActive(waveType == WaveType::Boss);
    // The disc has to show round the skull.
    waveStatus.SetScale(IsBoss() ? 1.55f : 1);
}

void WaveItem::SetWaveBossInfo()
{
    SetColor(ColorUtils::Red);
}

void WaveItem::SetCurrent(bool isCurrent)
{
    glow.SetActive(isCurrent);
    // The throb loops forever, so it must be stopped before the marker can rest at a new scale.
    rectTrans.KillTweens();
    rectTrans.SetScale(isCurrent ? 1.15f : 1);
    if (isCurrent)
        rectTrans.ScaleTo(1.35f, 0.6f).SetEase(Ease::InOutSine).SetLoops(Forever, LoopType::Yoyo);
}

void WaveBar::SetNextLevel()
{
    SpawnWaveItems();
    SetInfoWave();
    currentLvlTxt.SetNumber(Profile().GameLevel);
    nextLvlTxt.SetNumber(Profile().GameLevel + 1);
}

void WaveBar::SpawnWaveItems()
{
    const std::vector<WaveData>& waves = Manager().levelData.WaveList;
    while (waveItemList.size() < waves.size())
        waveItemList.push_back(&Spawn<WaveItem>(lineWave));
    for (; waveItemList.size() > waves.size(); waveItemList.pop_back())
        waveItemList.back()->GetEntity().Destroy();
    if (waves.empty())
        return;

    const float waveItemWidth = waveItemList.front()->Root().Size().x;
    const float rowWidth = waveItemWidth * static_cast<float>(waves.size());
    lineWave.SetWidth(rowWidth + levelTxtWidth * 2);
    for (std::size_t i = 0; i < waves.size(); ++i) {
        // Centres the row on 0: three markers 100 wide make a row of 300, with centres at -100, 0
        // and 100.
        waveItemList[i]->Root().SetPosition({(static_cast<float>(i) + 0.5f) * waveItemWidth - rowWidth / 2, 1});
        waveItemList[i]->SetInit(static_cast<int>(i), waves[i].waveType);
    }
}

void WaveBar::SetInfoWave()
{
    const int current = Profile().WaveIndex;
    for (WaveItem* item : waveItemList) {
        const bool isCurrent = item->WaveIndex == current;
        item->SetCurrent(isCurrent);
        item->SetColor(isCurrent ? CurrentWaveColor : item->WaveIndex < current ? PreviousWaveColor : NextWaveColor);
        if (!isCurrent)
            continue;
        // This has to follow the colouring above, because red replaces the current wave's colour.
        if (item->IsBoss())
            item->SetWaveBossInfo();
        progress.SetWidth(lineWave.Size().x / 2 + item->Root().Position().x - progress.Position().x);
    }
}

void WaveBar::SetWaveInfoInit()
{
    progress.SetWidth(0);
    for (WaveItem* item : waveItemList) {
        item->SetCurrent(false);
        item->SetColor(NextWaveColor);
    }
}

} // namespace Pellmark
