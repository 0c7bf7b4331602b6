/*
 * Creates opponents by altering copies of the player's own army, rates them, and runs the fights
 * and the timed renewal. Armies live in this object and are redrawn at each construction, while
 * powers, wins and the renewal state live in pvpProfile. Powers are derived from the armies, so a
 * redraw has to come before the power calculation that uses it. Panels are told of changes through
 * events. The renewal alternates between FreeReset and VideoReset: a renewal starts a countdown in
 * VideoReset, and its end brings FreeReset back.
 */
#include "battle/pvp/PvpController.h"

#include "battle/controller/BattleController.h"
#include "battle/pvp/PvpData.h"
#include "battle/pvp/PvpEvents.h"
#include "battle/pvp/PvpProfile.h"
#include "engine/core/Log.h"
#include "framework/process/CountDownProcess.h"
#include "framework/random/ListExtensions.h"
#include "framework/utils/Saturating.h"
#include "platform/Device.h"
#include "services/ads/AdsEvents.h"
#include "services/geolocation/GeoLocationService.h"
#include "shell/audio/SoundController.h"
#include "shell/core/GameController.h"
#include "shell/core/GameManager.h"
#include "shell/data/GameConfiguration.h"
#include "shell/data/RemoteValues.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/profile/ProfileEvents.h"

namespace Pellmark {

using namespace Orvane::GeoLocation;

namespace {

// Only the space reserved up front; a larger roster still fits.
constexpr int ArmyCapacity = 10;
/// A kind at this level or above is not raised in a stronger army.
constexpr int TopLevelToRaise = 9;
// Troops gained or lost by one kind when an army is varied.
constexpr int CountChange = 2;
constexpr float FightMusicVolume = 0.3f;
constexpr float RenewalDelay = 0.01f;

// Range leaves out its upper bound, so this draws 0 or 1. The index draws below rely on the same
// rule when they pass the army's size.
bool Coin()
{
    return Random::Rules().Range(0, 2) == 1;
}

/// Fewer troops, but never none.
void Reduce(SoldierInfo& soldier)
{
    soldier.Count = std::max(1, soldier.Count - CountChange);
}

} // namespace

PvpController::PvpController(GameController& gameController, GameManager& gameManager)
    : BaseModuleController(gameController, gameManager), pvpProfile(*gameManager.playerProfile->pvpProfile),
      data(*gameManager.pvpData)
{
    for (std::vector<SoldierInfo>* army : {&StrongerEnemySoldiers, &EqualEnemySoldiers, &WeakerEnemySoldiers})
        army->reserve(ArmyCapacity);
    // The armies must exist before the powers further down are computed from them.
    ResetPvpEnemy();

    if (pvpProfile.IsUnlock)
        pvpProfile.CheckNextDay();
    // With no time left the renewal is free, whatever state was saved. Otherwise a saved countdown
    // goes on from its last reported value: 120 seconds left resume at 120.
    if (pvpProfile.nextFreeResetCountDown <= 0)
        pvpProfile.pvpState = PvpState::FreeReset;
    else if (pvpProfile.pvpState == PvpState::VideoReset)
        StartCountDownwProgress(pvpProfile.nextFreeResetCountDown);

    EventManager& events = EventManager::Instance();
    events.AddListener(this, &PvpController::OnFightBattle);
    events.AddListener<SoldierUpgradedEvent>(this, &PvpController::OnArmyChanged);
    events.AddListener<SoldierCountChangedEvent>(this, &PvpController::OnArmyChanged);

    if (Profile().WaveCount >= Config().PvPUnlockLevel) {
        pvpProfile.IsUnlock = true;
        // A power of 0 stands for one that has not been computed yet.
        if (pvpProfile.userInfo.Power == 0 || pvpProfile.playerInfos.front().Power == 0)
            SetPlayerPower();
        if (pvpProfile.playerInfo.Power == 0)
            SetPowerPlayerInfo();
    }

    events.AddListener<AdsStartEvent>(this, &PvpController::OnAdsStart);
    events.AddListener<AdsCloseEvent>(this, &PvpController::OnAdsClose);
}

// Defined here because the header only forward-declares CountDownProcess, and unique_ptr needs the
// complete type to delete it.
PvpController::~PvpController() = default;

void PvpController::Dispose()
{
    EventManager& events = EventManager::Instance();
    events.RemoveListener(this, &PvpController::OnFightBattle);
    events.RemoveListener<SoldierUpgradedEvent>(this, &PvpController::OnArmyChanged);
    events.RemoveListener<SoldierCountChangedEvent>(this, &PvpController::OnArmyChanged);
}

int PvpController::GetWinBattleCount()
{
    return pvpProfile.PvpWinBattleCount;
}

// Unlocking

bool PvpController::CheckUnlockPvP(int duration)
{
    // IsUnlock is set below, so a later call stops here and PvP is unlocked only once.
    if (!Remote().IsPVPView || pvpProfile.IsUnlock || Profile().WaveCount < Config().PvPUnlockLevel)
        return false;
    ResetPvpEnemy();
    // The powers follow at the end of the frame, by which time the armies drawn above are in
    // place.
    gameController.lastingRoutines.StartRoutine(CoSetPlayerPower());
    // Has no effect while the state is FreeReset.
    StartCountDownwProgress(duration);
    pvpProfile.IsUnlock = true;
    return true;
}

Routine PvpController::CoSetPlayerPower()
{
    co_await EndOfFrame();
    SetPlayerPower();
}

bool PvpController::CheckUnlockPvpPref() const
{
    return pvpProfile.IsUnlock;
}

bool PvpController::CheckShowPvpIcon() const
{
    return Profile().WaveCount >= Config().ShowPvPIconLevel && Remote().IsPVPView;
}

// The armies

void PvpController::CloneRoster(std::vector<SoldierInfo>& army)
{
    army.clear();
    upgradableEnemySoldiers.clear();
    downgradableEnemySoldiers.clear();
    // Copies the unlocked kinds and notes which may change level. The index is taken before
    // push_back, so it is the place the kind is about to get. Unlocked levels 1, 5 and 10 give {0,
    // 1} for raising and {1, 2} for lowering.
    for (const SoldierInfo& soldier : Profile().SoldierInfoArr) {
        if (!soldier.IsUnlocked)
            continue;
        // Level 9 still passes and can become 10; level 10 does not.
        if (soldier.Level <= TopLevelToRaise)
            upgradableEnemySoldiers.push_back(army.size());
        if (soldier.Level > 1)
            downgradableEnemySoldiers.push_back(army.size());
        army.push_back(soldier);
    }
}

// The three draws share the two index lists, which CloneRoster clears each time. Each draw must
// therefore finish with them before the next one starts.
void PvpController::ResetPvpEnemy()
{
    RandomEqualEnemy();
    RandomStrongerEnemy();
    RandomWeakerEnemy();
}

void PvpController::RandomStrongerEnemy()
{
    std::vector<SoldierInfo>& army = StrongerEnemySoldiers;
    CloneRoster(army);
    // Either one kind gains a level or all kinds gain a troop. The second way also serves when no
    // kind can be raised.
    if (!Coin() && !upgradableEnemySoldiers.empty()) {
        ++army[Random::Rules().Pick(upgradableEnemySoldiers)].Level;
        return;
    }
    for (SoldierInfo& soldier : army)
        soldier.Count = SaturatingAdd(soldier.Count, 1);
}

void PvpController::RandomEqualEnemy()
{
    std::vector<SoldierInfo>& army = EqualEnemySoldiers;
    CloneRoster(army);
    // Half of the draws keep an exact copy of the player's unlocked army.
    if (!Coin() || army.empty())
        return;
    if (army.size() == 1) {
        // A single kind has no partner to balance it, so it goes up or down by two at random.
        if (Coin())
            Reduce(army.front());
        else
            army.front().Count = SaturatingAdd(army.front().Count, CountChange);
        return;
    }
    // After the shuffle the first kind gains and another loses: counts of 5 and 4 become 7 and 2.
    // The range starts at 1 so that the same kind is not picked twice. Shuffling makes the index
    // lists stale, so they must not be used after it.
    Shuffle(army);
    army.front().Count = SaturatingAdd(army.front().Count, CountChange);
    Reduce(army[static_cast<std::size_t>(Random::Rules().Range(1, static_cast<int>(army.size())))]);
}

void PvpController::RandomWeakerEnemy()
{
    std::vector<SoldierInfo>& army = WeakerEnemySoldiers;
    CloneRoster(army);
    if (!Coin() && !downgradableEnemySoldiers.empty()) {
        // The list holds only kinds above level 1, so the level never drops below 1.
        --army[Random::Rules().Pick(downgradableEnemySoldiers)].Level;
        return;
    }
    if (army.empty())
        return;
    if (army.size() == 1) {
        Reduce(army.front());
        return;
    }
    Shuffle(army);
    // One kind is taken from each half, so two different ones lose troops. With five kinds, half
    // is 2: the first pick is from 0 to 1, the second from 2 to 4. The cases above guarantee at
    // least two kinds, so neither range is empty.
    const int half = static_cast<int>(army.size()) / 2;
    Reduce(army[static_cast<std::size_t>(Random::Rules().Range(0, half))]);
    Reduce(army[static_cast<std::size_t>(Random::Rules().Range(half, static_cast<int>(army.size())))]);
}

const std::vector<SoldierInfo>& PvpController::ArmyOf(PlayerType type) const
{
    // Static because a reference to it is returned and has to outlive the call.
    static const std::vector<SoldierInfo> none;
    switch (type) {
    case PlayerType::Stronger:
        return StrongerEnemySoldiers;
    case PlayerType::Equal:
        return EqualEnemySoldiers;
    case PlayerType::Weaker:
        return WeakerEnemySoldiers;
    default:
        return none;
    }
}

// Powers

int PvpController::GetEnemyPower(const std::vector<SoldierInfo>& soldiers) const
{
    // Adds up power per troop times count: 4 troops of 30 and 2 of 50 make 220. The saturating
    // operations keep large armies at the limit of int instead of overflowing.
    int power = 0;
    for (const SoldierInfo& soldier : soldiers)
        power =
            SaturatingAdd(power, SaturatingMultiply(data.GetSoldierPower(soldier.Type, soldier.Level), soldier.Count));
    return power;
}

int PvpController::GetUserPower() const
{
    const SoldierRoster& roster = Profile().SoldierInfoArr;
    return GetEnemyPower({roster.begin(), roster.end()});
}

void PvpController::SetPlayerPower()
{
    // Entry i of playerInfos belongs to Opponents[i], so both must keep the same order; at()
    // throws if the profile has too few entries.
    for (std::size_t i = 0; i < Opponents.size(); ++i)
        pvpProfile.playerInfos.at(i).Power = GetEnemyPower(ArmyOf(Opponents[i]));
    pvpProfile.userInfo.Power = GetUserPower();
}

void PvpController::SetPowerPlayerInfo()
{
    // A type outside the list has no army here, so the opponent's power is left as it was and only
    // the user's is updated.
    if (std::ranges::count(Opponents, pvpProfile.playerType) > 0)
        pvpProfile.playerInfo.Power = GetEnemyPower(ArmyOf(pvpProfile.playerType));
    pvpProfile.userInfo.Power = GetUserPower();
}

void PvpController::SetPowerInfoInit()
{
    if (pvpProfile.playerInfo.Power == 0)
        SetPowerPlayerInfo();
}

void PvpController::InitPvpPlayerInfo()
{
    // The power is computed second, from the opponent type the profile holds after this call.
    pvpProfile.InitPlayerInfo();
    SetPowerPlayerInfo();
}

void PvpController::OnArmyChanged()
{
    // Only the user's power follows an upgrade or a purchase of troops; the opponents' armies stay
    // as drawn until the next renewal.
    pvpProfile.userInfo.Power = GetUserPower();
    EventManager::Instance().Raise(UserChangePowerEvent{});
}

// Fighting

bool PvpController::SetPlayerType(PlayerType type)
{
    // A beaten opponent is refused before playerType changes, so the earlier choice survives.
    if (CheckWinPlayer(type))
        return false;
    playerType = type;
    return true;
}

bool PvpController::CheckWinPlayer(PlayerType type)
{
    const PlayerInfo* opponent = pvpProfile.OpponentOf(type);
    // A type without an entry in the list counts as not beaten.
    return opponent && opponent->IsWin;
}

bool PvpController::CanFight(PlayerType type) const
{
    return BattleController::CanFightPvp(ArmyOf(type));
}

void PvpController::OnFightBattle(const PvpFightBattleEvent& fight)
{
    // The type comes from the event and not from playerType, so the duel panel can use this path
    // without calling SetPlayerType.
    Battle().StartPvpBattle(fight.playerType, ArmyOf(fight.playerType));
    PlayClick();
    Sound().ChangeBackgroundMusic(SoundType::GamePlay, FightMusicVolume);
}

void PvpController::SetWinPlayer()
{
    Log::Info("<color=cyan>SetWinPlayer1</color>");
    // Relies on playerType still being the opponent chosen when the fight began.
    if (PlayerInfo* opponent = pvpProfile.OpponentOf(playerType))
        opponent->IsWin = true;
    ++pvpProfile.PvpWinBattleCount;
    pvpProfile.userInfo.AddWin(1);
    // With three opponents the first two wins end here, and the third goes on to renew the whole
    // list.
    if (pvpProfile.PvpWinBattleCount < std::ssize(pvpProfile.playerInfos))
        return;
    pvpProfile.ResetPlayerInfo();
    ResetPvpEnemy();
    SetPlayerPower();
    // Cleared before the event, so that its listeners already find the new round.
    pvpProfile.PvpWinBattleCount = 0;
    EventManager::Instance().Raise(WinAllPlayerPvpEvent{});
}

// Renewal

void PvpController::StartCountDownwProgress(int duration)
{
    // No countdown runs while a renewal is free. A caller that wants one has to leave FreeReset
    // first, as CoResetClick does.
    if (pvpProfile.pvpState == PvpState::FreeReset)
        return;
    if (!processRandomPlayer)
        processRandomPlayer = std::make_unique<CountDownProcess>();
    // The process may be one from an earlier start, and adding without removing would register the
    // callbacks twice.
    processRandomPlayer->TimeUpdateCallback.Remove(this);
    processRandomPlayer->TerminateCallback.Remove(this);
    processRandomPlayer->TimeUpdateCallback.Add(this, &PvpController::OnCountDownReport);
    processRandomPlayer->TerminateCallback.Add(this, &PvpController::OnCountDownEnd);
    pvpProfile.pvpState = PvpState::VideoReset;
    EventManager::Instance().Raise(PvpVideoButStateEvent{});
    processRandomPlayer->SetInfo(duration, 0);
    gameManager.processManager.LaunchProcess(*processRandomPlayer);
}

void PvpController::OnCountDownReport(int secondsLeft)
{
    // Stored at each report, which is what lets the constructor resume the countdown.
    pvpProfile.nextFreeResetCountDown = secondsLeft;
    EventManager::Instance().Raise(PvpResetCountDownEvent{.Duration = secondsLeft});
}

void PvpController::OnCountDownEnd()
{
    // Set before the events because Pvp2Panel reads this state when the completion event reaches
    // it.
    pvpProfile.pvpState = PvpState::FreeReset;
    EventManager::Instance().Raise(PvpFreeResetPlayerEvent{});
    processRandomPlayer->TimeUpdateCallback.Remove(this);
    processRandomPlayer->TerminateCallback.Remove(this);
    EventManager::Instance().Raise(PvpCountDownResetPlayerCompleteEvent{});
}

void PvpController::SetPvpButState()
{
    if (pvpProfile.pvpState != PvpState::FreeReset && pvpProfile.pvpState != PvpState::VideoReset)
        return;
    pvpProfile.pvpState = PvpState::VideoReset;
    EventManager::Instance().Raise(PvpVideoButStateEvent{});
}

void PvpController::OnAdsStart()
{
    // The countdown is halted during ads on iPhone only, and OnAdsClose resumes it under the same
    // condition. There may be no countdown at all, hence the null test.
    if (processRandomPlayer && Platform::Device().Kind() == Platform::PlatformKind::IPhone)
        processRandomPlayer->Pause(true);
}

void PvpController::OnAdsClose()
{
    if (processRandomPlayer && Platform::Device().Kind() == Platform::PlatformKind::IPhone)
        processRandomPlayer->Pause(false);
}

void PvpController::ResetClick()
{
    // Raised before CoResetClick looks up the next wait: a count of 0 becomes 1, and the wait is
    // the one for 1.
    pvpProfile.ResetPvpCount = SaturatingAdd(pvpProfile.ResetPvpCount, 1);
    // Destroying the running countdown stops it without its end.
    processRandomPlayer.reset();
    gameManager.StartRoutine(CoResetClick());
}

Routine PvpController::CoResetClick()
{
    co_await Seconds(RenewalDelay);
    // Has to precede StartCountDownwProgress, which returns at once in FreeReset.
    pvpProfile.pvpState = PvpState::VideoReset;
    pvpProfile.nextFreeResetCountDown = data.GetNextResetTimeCountDown(pvpProfile.ResetPvpCount);
    StartCountDownwProgress(pvpProfile.nextFreeResetCountDown);
    SetPvpButState();
    // Both variants replace the opponents' records, then draw armies, then compute powers. Rating
    // them before the draw would store the powers of the old armies.
    if (Remote().pvpType == PvpType::Pvp1) {
        pvpProfile.ResetPlayerInfo();
        ResetPvpEnemy();
        SetPlayerPower();
    } else {
        pvpProfile.InitPlayerInfo();
        ResetPvpEnemy();
        SetPowerPlayerInfo();
    }
}

// The player's flag

Routine PvpController::IeGetLocaltion()
{
    // Offline, the flag of the last saved country is used, or none if no country was saved.
    if (!Platform::Device().IsOnline()) {
        RaiseLocation(pvpProfile.userInfo.Country);
        Log::Info("Error. Check internet connection!");
        co_return;
    }
    // The lookup runs as a routine of its own and is polled once per frame, as its result can be
    // read only after it ends.
    const RoutineHandle lookup = gameController.lastingRoutines.StartRoutine(GeoLocationService::GetGeoLocation());
    while (lookup.IsRunning())
        co_await NextFrame{};
    const bool isSuccess = GeoLocationService::IsSuccess();
    if (isSuccess) {
        const std::string& country = GeoLocationService::LastGeoData()->Country;
        Log::Info("<color=cyan>Success=>{}</color>", country);
        const std::string flag = data.GetFlagLocation(country);
        // A country without a flag is not saved, so the last usable one remains for later
        // failures. The event still goes out with an empty name.
        if (!flag.empty())
            pvpProfile.userInfo.Country = country;
        EventManager::Instance().Raise(GetLocationEvent{.Country = flag});
    } else {
        RaiseLocation(pvpProfile.userInfo.Country);
    }
    Log::Info("<color=cyan>Success=>{}</color>", isSuccess ? "True" : "False");
}

void PvpController::RaiseLocation(const std::string& country)
{
    // Listeners get the flag's name in Country, not the country itself.
    EventManager::Instance().Raise(GetLocationEvent{.Country = country.empty() ? "" : data.GetFlagLocation(country)});
}

} // namespace Pellmark
