/*
 * Shows one army-wide talent as a tile with a lock, level, info bar and roll effects. Tiles
 * coordinate through events that they all hear: a tap opens one tile's info bar and closes the
 * rest, and a selection moves the highlight. SetInfo must come first, as the handlers compare the
 * event's type with the one it stores. For a fresh unlock, SetLockInit prepares the tile and
 * IeUnlockFx then reveals it.
 */
#include "progression/talents/TalentItem.h"

#include "framework/events/EventManager.h"
#include "progression/talents/Talent2Controller.h"
#include "progression/talents/TalentData.h"
#include "shell/core/GameManager.h"

namespace Pellmark {

namespace {

constexpr float Swollen = 1.1f;

Tween Pop(Widget& widget, float swellSeconds)
{
    return Sequence(widget).Append(widget.ScaleTo(Swollen, swellSeconds)).Append(widget.ScaleTo(1, 0.1f));
}

} // namespace

TalentItem::TalentItem(Entity& entity) : View(entity)
{
    OnClick("Click", this, &TalentItem::Click);
}

void TalentItem::OnStart()
{
    EventManager::Instance().AddListener(this, &TalentItem::OnItemClicked);
    EventManager::Instance().AddListener(this, &TalentItem::OnSelected);
}

void TalentItem::SetInfo(const TalentConfig& config)
{
    talentType = config.talentType;
    icon.SetSprite(config.icon);
    titleTxt.SetKey(config.Name);
    nameTxt.SetKey(config.Name);
    unlockTxt.SetKey("T_Talent_Wave", config.LevelUnlock);
}

void TalentItem::SetInfoUnlock()
{
    isUnlock = true;
    ShowLock(false);
    ShowLevel();
    levelBar.SetActive(true);
}

void TalentItem::SetInfoLock()
{
    isUnlock = false;
    ShowLock(true);
    levelBar.SetActive(false);
}

void TalentItem::SetLockInit()
{
    SetInfoLock();
    // The bar starts from nothing so that IeUnlockFx can grow it to full size.
    levelBar.SetScale(0);
}

// The lock goes after 0.5 s, while the effect swells and fades for a second. At 1.5 s the tile
// counts as unlocked and the level bar grows in; taps are ignored until then.
Routine TalentItem::IeUnlockFx()
{
    co_await Seconds(0.5f);
    unlockFx.SetActive(true);
    unlockFx.ScaleTo(1.8f, 1);
    unlockFx.FadeTo(0, 1).SetEase(Ease::InQuad);
    ShowLock(false);
    icon.GetShine().Play();

    co_await Seconds(1);
    icon.GetShine().Stop();
    SetInfoUnlock();
    levelBar.ScaleTo(1, 0.3f).SetEase(Ease::OutSine);
}

void TalentItem::SetSelectItem()
{
    EventManager::Instance().Raise(SelectTalentEvent{.talentType = talentType});
}

void TalentItem::SetInfoRandom()
{
    glow.SetActive(true);
    SetSelectItem();
    // The selection event also lights this tile's own highlight, so it is put out afterwards,
    // leaving just the glow.
    highlight.SetActive(false);

    // Finishes a running animation first, so that two never scale the tile at once.
    tileAnimation.Complete();
    const auto settle = [this] {
        ShowLevel();
        glow.SetActive(false);
    };
    // Five yoyo loops of 0.2 s end on the swollen size, and the last step shrinks it back. The new
    // level therefore appears after 1.1 s, as the glow goes out.
    tileAnimation = Sequence(tile)
                        .Append(tile.ScaleTo(Swollen, 0.2f).SetLoops(5, LoopType::Yoyo))
                        .Append(tile.ScaleTo(1, 0.1f))
                        .AppendCallback({this, settle});
}

void TalentItem::Click()
{
    // The animation check also keeps quick taps from piling up, as a pop lasts 0.3 s.
    if (!isUnlock || tileAnimation.IsActive())
        return;
    EventManager::Instance().Raise(TalentItemClickEvent{.talentType = talentType});
    tileAnimation = Pop(tile, 0.2f);
}

void TalentItem::OnItemClicked(const TalentItemClickEvent& click)
{
    // The tapped tile hears its own event as well. A bar that is still popping up is left alone
    // instead of starting over.
    if (click.talentType != talentType)
        HideInfoBar();
    else if (!infoAnimation.IsActive())
        ShowInfoBar();
}

void TalentItem::OnSelected(const SelectTalentEvent& selection)
{
    highlight.SetActive(selection.talentType == talentType);
}

void TalentItem::ShowInfoBar()
{
    // Shows the fake percent, with a minus for GoldReduction alone: 6 reads as "-6%" there and
    // "+6%" elsewhere.
    effectTxt.SetText(fmt::format("{} {}{}%", Localize(Manager().talentInfoData->TalentConfigs[talentType].Description),
                                  talentType == TalentType::GoldReduction ? '-' : '+',
                                  Talents().talentProfile.TalentInfoList[talentType].PercentFake));
    infoBar.SetActive(true);
    infoBar.SetScale(0);
    infoAnimation = Pop(infoBar, 0.25f);
}

void TalentItem::ShowLock(bool isLocked)
{
    lockBar.SetActive(isLocked);
    icon.SetGreyed(isLocked);
}

void TalentItem::ShowLevel()
{
    // Read from the profile at each call, so the text stays at the old level until this runs
    // again.
    levelTxt.SetNumber(Talents().talentProfile.TalentInfoList[talentType].Level);
}

} // namespace Pellmark
