#pragma once

#include "battle/controller/PlayerType.h"
#include "engine/routine/Routine.h"
#include "shell/core/BaseModuleController.h"
#include "shell/profile/SoldierInfo.h"

#include <memory>
#include <vector>

namespace Vantor::Core::Runtime {
class CountDownProcess;
}

namespace Pellmark {

class PvpProfile;
struct PvpData;
struct PvpFightBattleEvent;

/// PvP against made-up players: three armies drawn from the player's own, their powers, the fight, and the renewal
/// of the opponents, free at first and then for a video until a countdown runs out. This is the variant with a list
/// of three opponents; Pvp2Controller is the one with a single opponent at a time.
class PvpController : public BaseModuleController {
public:
    PvpController(GameController& gameController, GameManager& gameManager);
    ~PvpController() override;

    virtual void Dispose();
    virtual int GetWinBattleCount();
    /// After a won fight, for the opponent that was chosen.
    virtual void SetWinPlayer();
    /// Renews the opponents; the panels call it after a free tap or a watched video.
    virtual void ResetClick();

    /// After a won battle: unlocks PvP when it is due. True when it did.
    bool CheckUnlockPvP(int duration);
    bool CheckUnlockPvpPref() const;
    bool CheckShowPvpIcon() const;

    /// Chooses the opponent of the list to fight; false when it has been beaten already.
    bool SetPlayerType(PlayerType type);
    bool CheckWinPlayer(PlayerType type);
    /// Whether both the player and that opponent have troops to fight with.
    bool CanFight(PlayerType type) const;

    /// Draws the three armies from the player's.
    void ResetPvpEnemy();
    /// The powers of the list's opponents and of the player.
    void SetPlayerPower();
    /// The power of the duel's opponent and of the player.
    void SetPowerPlayerInfo();
    void SetPowerInfoInit();
    /// A new opponent for a duel, with its power.
    void InitPvpPlayerInfo();
    int GetEnemyPower(const std::vector<SoldierInfo>& soldiers) const;
    int GetUserPower() const;

    /// Finds the player's country and raises GetLocationEvent with its flag.
    Routine IeGetLocaltion();

    const std::vector<SoldierInfo>& ArmyOf(PlayerType type) const;
    const PvpData& Data() const { return data; }

    PvpProfile& pvpProfile;
    std::vector<SoldierInfo> StrongerEnemySoldiers;
    std::vector<SoldierInfo> EqualEnemySoldiers;
    std::vector<SoldierInfo> WeakerEnemySoldiers;
    /// The opponent of the list that was chosen last.
    PlayerType playerType = PlayerType::None;

private:
    void CloneRoster(std::vector<SoldierInfo>& army);
    void RandomStrongerEnemy();
    void RandomEqualEnemy();
    void RandomWeakerEnemy();

    void OnFightBattle(const PvpFightBattleEvent& fight);
    void OnArmyChanged();
    void OnAdsStart();
    void OnAdsClose();

    void StartCountDownwProgress(int duration);
    void OnCountDownReport(int secondsLeft);
    void OnCountDownEnd();
    void SetPvpButState();
    Routine CoResetClick();
    Routine CoSetPlayerPower();
    void RaiseLocation(const std::string& country);

    const PvpData& data;
    // Where the army being drawn may gain or lose a level: indexes into it.
    std::vector<std::size_t> upgradableEnemySoldiers;
    std::vector<std::size_t> downgradableEnemySoldiers;
    std::unique_ptr<CountDownProcess> processRandomPlayer;
};

} // namespace Pellmark
