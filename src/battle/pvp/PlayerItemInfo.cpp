/*
 * Fills one row of a PvP panel from the PvP profile and, for the list's opponents, starts the
 * fight when the row is tapped. SetInfo picks the user's or the opponent's path by the row's fixed
 * playerType, while SetInfoPlayer shows the duel's single opponent from its own record. Nothing is
 * kept here between calls, so a row shows old values until one of the two runs again. The user's
 * flag is the exception: it arrives by GetLocationEvent.
 */
#include "battle/pvp/PlayerItemInfo.h"

#include "battle/controller/BattleController.h"
#include "battle/pvp/PvpController.h"
#include "battle/pvp/PvpData.h"
#include "battle/pvp/PvpEvents.h"
#include "battle/pvp/PvpProfile.h"
#include "battle/pvp/PvpUIPanel.h"
#include "engine/core/Log.h"
#include "services/tracking/TrackingManager.h"
#include "shell/core/GameController.h"
#include "shell/data/RemoteValues.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

namespace {

constexpr Color ColorNormal = Colors::White;
constexpr Color ColorWin = Color::Rgb(0xB9DDA5);
/// What a new player's row is called until it is given a name.
constexpr std::string_view DefaultUserName = "You";

PvpController& Pvp()
{
    return *Controller().PvpTotalController;
}

} // namespace

PlayerItemInfo::PlayerItemInfo(Entity& entity, PlayerType playerType) : View(entity), playerType(playerType)
{
    // Only the rows of the list are fight buttons.
    if (std::ranges::count(Opponents, playerType) > 0)
        OnClick("FightBattle", this, &PlayerItemInfo::FightBattle);
    // OnGetLocation uses flagHow without a check, so it may only be registered when the layout has
    // that widget.
    if (flagHow)
        EventManager::Instance().AddListener(this, &PlayerItemInfo::OnGetLocation);
}

void PlayerItemInfo::OnGetLocation(const GetLocationEvent& location)
{
    // The event's Country holds a sprite name that PvpController has already looked up. An empty
    // one means no flag is known, and the placeholder takes the flag's place.
    flagHow->SetActive(location.Country.empty());
    flag.SetActive(!location.Country.empty());
    if (!location.Country.empty())
        flag.SetSprite(location.Country);
}

std::string PlayerItemInfo::PowerText(int power) const
{
    return fmt::format("{}: {}", Localize("T_Power"), power);
}

void PlayerItemInfo::SetInfo()
{
    if (playerType == PlayerType::User)
        SetInfoUser();
    else
        SetInfoOpponent();
}

void PlayerItemInfo::SetInfoUser()
{
    const UserInfo& user = Pvp().pvpProfile.userInfo;
    nameTxt.SetText(user.Name == DefaultUserName ? Localize("T_Pvp_You") : user.Name);
    powerTxt.SetText(Remote().pvpType != PvpType::Pvp1 ? fmt::format("{}", user.Power) : PowerText(user.Power));
    if (winTxt) {
        winTxt->SetNumber(user.WinNumber);
        winTxt->SetActive(true);
    }
    if (battleImg)
        battleImg->SetActive(false);
}

void PlayerItemInfo::SetInfoOpponent()
{
    // Without a matching opponent the row keeps what it showed before.
    const PlayerInfo* opponent = Pvp().pvpProfile.OpponentOf(playerType);
    if (!opponent)
        return;
    nameTxt.SetText(opponent->Name);
    powerTxt.SetText(PowerText(opponent->Power));
    // The cast gives both pointers one type for the loop. Either widget may be missing from the
    // layout.
    for (Widget* beaten : {static_cast<Widget*>(winTxt), winGo}) {
        if (beaten)
            beaten->SetActive(opponent->IsWin);
    }
    if (battleImg)
        battleImg->SetActive(!opponent->IsWin);
    if (Bg)
        Bg->SetColor(opponent->IsWin ? ColorWin : ColorNormal);
    ShowFlag(opponent->Flag);
    // A row of the list is its opponent's fight button.
    if (auto* fightButton = GetEntity().Find<Button>())
        fightButton->SetInteractable(Pvp().CanFight(playerType));
}

void PlayerItemInfo::SetInfoPlayer()
{
    // Must come before the power is read: it computes a power that is still 0.
    Pvp().SetPowerInfoInit();
    const PlayerInfo& opponent = Pvp().pvpProfile.playerInfo;
    nameTxt.SetText(opponent.Name);
    powerTxt.SetText(fmt::format("{}", opponent.Power));
    ShowFlag(opponent.Flag);
}

void PlayerItemInfo::ShowFlag(int flagIndex)
{
    const std::vector<std::string>& flags = Pvp().Data().Flags;
    // An index outside the table leaves the current sprite in place.
    if (flagIndex >= 0 && flagIndex < std::ssize(flags))
        flag.SetSprite(flags[static_cast<std::size_t>(flagIndex)]);
}

void PlayerItemInfo::FightBattle()
{
    // SetPlayerType comes last because it stores the choice. When an earlier test fails, the
    // previously chosen opponent stays, and SetWinPlayer later relies on that value.
    if (Battle().CanStartBattle() && Pvp().CanFight(playerType) && Pvp().SetPlayerType(playerType)) {
        EventManager::Instance().Raise(PvpFightBattleEvent{.playerType = Pvp().playerType});
        TrackingManager::TrackEvent(TrackingEvent::Fight_Pvp1, {{TrackingParameter::Player_Type, NameOf(playerType)}});
        Ui().pvpUIPanel->Hide();
    }
    Log::Info("<color=cyan>{}</color>", NameOf(playerType));
}

} // namespace Pellmark
