#pragma once

#include "progression/talents/TalentReward.h"
#include "shell/data/SoldierType.h"
#include "shell/profile/BaseModuleProfile.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Vantor::Engine {
class Json;
}

namespace Pellmark {

/// Some soldiers of one kind.
struct Troops {
    bool operator==(const Troops&) const = default;

    SoldierType type = SoldierType::None;
    int count = 0;

    static Troops FromJson(const Json& json);
    Json ToJson() const;
};

/// A wave of the campaign that has been won, and whose step past it is owed with the battle's reward.
struct WonWave {
    bool operator==(const WonWave&) const = default;

    int level = 1;
    int wave = 0;
    /// The last wave of its level, so that the step leads to the next level.
    bool endsLevel = false;

    static WonWave FromJson(const Json& json);
    Json ToJson() const;
};

/// Anything a pop-up can owe the player.
struct Reward {
    bool operator==(const Reward&) const = default;

    std::uint64_t gold = 0;
    int gem = 0;
    std::vector<Troops> troops;
    TalentReward talents;
    /// A won battle's reward and the campaign's step go together, so that a win is neither lost nor paid twice.
    std::optional<WonWave> wonWave;

    static Reward FromJson(const Json& json);
    Json ToJson() const;
};

/// A reward that has been paid for but is only handed over later, when a pop-up closes. While it is owed it is part
/// of the save, and if the game ends first it is granted at the next start. Whoever will hand it over holds one.
class PendingReward : public Tracked {
public:
    /// Call this once the payment has been taken: it saves the profile. It replaces what was owed before.
    void Owe(Reward owed);
    /// The same, on top of what was owed before.
    void OweMore(const Reward& more);

    /// Gives the player what is owed, if anything.
    void Grant();
    /// Gives the player `instead` in place of what is owed, such as the better reward that a video has earned. It is
    /// owed, and saved, first whenever it differs, so that a crash before the grant cannot fall back on what was owed.
    /// False, granting nothing, when nothing is owed.
    bool GrantInstead(Reward instead);
    /// The same for a holder that hands `instead` over itself, right after: it is owed first in the same way, and the
    /// debt is then forgotten. Nothing happens when nothing is owed.
    void SettleInstead(const Reward& instead);
    /// Forgets the debt, for a holder that is about to grant it (or something better) or pass it on by itself.
    void Settle() { reward = {}; }

    const Reward& Owed() const { return reward; }
    bool IsOwed() const
    {
        return reward.gold > 0 || reward.gem > 0 || !reward.troops.empty() || !reward.talents.IsEmpty() ||
               reward.wonWave;
    }

private:
    Reward reward;
};

/// Saves what is owed, and grants what the last run left owing.
class PendingRewardsProfile : public BaseModuleProfile {
public:
    using BaseModuleProfile::BaseModuleProfile;

    void Save() override;
    void Load() override;

    void Watch(const PendingReward& holder);

private:
    std::vector<Handle<const PendingReward>> holders;
};

} // namespace Pellmark
