/*
 * Fills and runs the bar from which the player deploys soldiers. SetInfo deals the unlocked kinds
 * out to cards, keeping cards from earlier battles, and ArrangeCards sizes them to the room. A tap
 * lowers the card's own count and has the battle spawn the soldier.
 */
#include "battle/hud/InBattleBottomUIPanel.h"

#include "battle/controller/BattleController.h"
#include "framework/utils/ColorUtils.h"
#include "progression/recruit/DataRandomizeProfile.h"
#include "shell/core/GameController.h"
#include "shell/core/GameManager.h"
#include "shell/data/RemoteValues.h"
#include "shell/data/SpriteCollection.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/tutorial/TutorialController.h"
#include "shell/ui/UIMainManager.h"

#include <algorithm>

namespace Pellmark {

namespace {

constexpr float BannerClearance = 125;
constexpr int MostCardsInRow = 7;
constexpr float CardGap = 8;

} // namespace

InBattleSoldierUIItem::InBattleSoldierUIItem(Entity& entity) : View(entity)
{
    // The base is named because this class's own OnClick hides the one it inherits.
    View::OnClick("OnClick", this, &InBattleSoldierUIItem::OnClick);
}

void InBattleSoldierUIItem::SetInfo(const SoldierInfo& soldierInfo)
{
    info = soldierInfo;
    soldierIcon.SetSprite(Manager().spriteCollection->GetSoldierSprite(info.Type, info.Level));
    Tint(ColorUtils::Shown);
    countTxt.SetNumber(info.Count);
    button.SetInteractable(true);
}

void InBattleSoldierUIItem::FitInto(Vec2 room)
{
    const float width = std::min(fullSize.x, room.x);
    // The height follows the width until the room cuts it off. A full size of 100 by 150 in a room
    // of 80 by 90 gives 80 by 90, and the badge scale of 0.78 is raised to 0.8.
    const float height = std::min(fullSize.y * width / fullSize.x, room.y);
    button.SetSize({width, height});
    countBg.SetScale(std::clamp(height / fullSize.y * 1.3f, 0.8f, 1.2f));
}

void InBattleSoldierUIItem::OnClick()
{
    if (info.Count <= 0 || Controller().State != GameState::InBattle)
        return;
    countTxt.SetNumber(--info.Count);
    Battle().SpawnAlly(info.Type, info.Level);
    Ui().tutorialController->CheckFinishTutorialStep(TutorialFinishTrigger::ButtonClicked);
    if (info.Count == 0) {
        button.SetInteractable(false);
        Tint(ColorUtils::DisableButton);
    }

    // A quick second tap may find the card half shrunk. Ending that tween and restoring the scale
    // makes the yoyo return to full size.
    button.KillTweens();
    button.SetScale(1);
    button.ScaleTo(0.9f, 0.05f).SetLoops(2, LoopType::Yoyo);
}

void InBattleSoldierUIItem::Tint(Color color)
{
    soldierIcon.SetColor(color);
    countBg.SetColor(color);
    countTxt.SetColor(color);
}

Widget* InBattleBottomUIPanel::FirstCard() const
{
    return soldierItemList.empty() ? nullptr : &soldierItemList.front()->Root();
}

void InBattleBottomUIPanel::SetInfo()
{
    bottomGroupTrans.SetPosition({0, Remote().isShowBanner ? BannerClearance : 0});

    std::size_t used = 0;
    for (const SoldierType type : Profile().RandomProfile->SoliderUnlockList()) {
        const SoldierInfo& soldier = Profile().GetSoldier(type);
        if (!soldier.IsUnlocked)
            continue;
        if (used == soldierItemList.size())
            soldierItemList.push_back(&Spawn<InBattleSoldierUIItem>(contentTrans));
        soldierItemList[used++]->SetInfo(soldier);
    }
    // Cards beyond those needed now are hidden, not destroyed.
    for (std::size_t i = 0; i < soldierItemList.size(); ++i)
        soldierItemList[i]->SetActive(i < used);

    ArrangeCards(static_cast<int>(used));
    Show();
}

void InBattleBottomUIPanel::ArrangeCards(int count)
{
    const int rows = count > MostCardsInRow ? 2 : 1;
    // Rounds up, so 9 cards in 2 rows take 5 columns. The floor of 1 keeps the division below
    // valid when there are no cards.
    const int columns = std::max(1, (count + rows - 1) / rows);
    contentTrans.SetColumns(columns);
    // There is one gap fewer than there are cards, so a gap is added before dividing and taken off
    // each share. A width of 392 over 5 columns gives 400 / 5 - 8 = 72.
    const Vec2 room = (cardRoom.Size() + CardGap) / Vec2(columns, rows) - CardGap;
    for (InBattleSoldierUIItem* card : soldierItemList)
        card->FitInto(room);
}

} // namespace Pellmark
