#pragma once

#include "framework/random/WeightedRandomizer.h"
#include "shell/data/SoldierType.h"
#include "shell/profile/BaseModuleProfile.h"

#include <vector>

namespace Pellmark {

/// The two cards of one purchase.
struct CardDraw {
    SoldierType normal = SoldierType::None;
    SoldierType video = SoldierType::None;
    int videoCount = 1;
};

/// Remembers the order in which kinds were unlocked, and draws army cards and upgrades by it: the rate tables are
/// matched to positions in that order, not to kinds.
class DataRandomizeProfile : public BaseModuleProfile {
public:
    using BaseModuleProfile::BaseModuleProfile;

    void Save() override;
    void Load() override;

    const std::vector<SoldierType>& SoliderUnlockList() const { return soliderUnlockList; }
    /// 0 for a kind that is not unlocked.
    int GetSoldierUnlockIndex(SoldierType type) const;

    /// The one way a kind becomes unlocked. Unless it is forced by a reward, it arrives with one soldier.
    void AddSoliderUnlock(SoldierType type, bool isForceUnlock);

    void InitBuySoldierRandomizers();
    void InitUpgradeSoldierRandomizer();
    void InitFreeUpgradeSoldierRandomizer();

    /// On every third purchase the video card is the later kind of the two; on the others, the earlier.
    CardDraw GetRandomCard();
    bool CheckGoodCard() const;
    SoldierType GetRandomNormalCard();
    SoldierType GetRandomNormalCardBadCase();

    bool CanRandomUpgrade() const { return !upgradeRandomizer.ElementList().empty(); }
    /// None is the castle.
    SoldierType GetRandomUpgradeSoldier() { return upgradeRandomizer.GetRandom(); }

    SoldierType GetFreeUpgradeSoliderSlot() { return FreeUpgrade2Randomizer.GetRandom(); }

    WeightedRandomizer<SoldierType> FreeUpgrade2Randomizer;

private:
    using Randomizer = WeightedRandomizer<SoldierType>;

    void InitVideoCardRandomizer(std::size_t startIndex, std::size_t lastIndex);
    void FillWithUpgradableKinds(Randomizer& randomizer) const;
    SoldierType DrawCard(Randomizer& randomizer) const;

    std::vector<SoldierType> soliderUnlockList;
    Randomizer normalCardRandomizer;
    Randomizer badCasenormalCardRandomizer;
    Randomizer videoCardRandomizer;
    Randomizer upgradeRandomizer;
};

} // namespace Pellmark
