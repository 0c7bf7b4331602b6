/*
 * Keeps the unlock order and turns it into weighted draws for army cards and upgrades. Load and
 * AddSoliderUnlock change the order and then rebuild the buying and upgrade randomizers, whose
 * weights also depend on levels. A card draw picks the normal card first, and the place of that
 * card in the order then limits what the video card can be. The rate tables need a row for every
 * place in the order.
 */
#include "progression/recruit/DataRandomizeProfile.h"

#include "engine/core/Random.h"
#include "shell/core/GameManager.h"
#include "shell/data/RandomSoliderData.h"
#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/profile/ProfileEvents.h"
#include "shell/profile/Saved.h"

#include <algorithm>

namespace Pellmark {

using PlayerPrefParameter::UNLOCKED_ARMY_DATA;

namespace {

/// The bad-case card is never the first kind, so that an earlier one is left for the video card.
constexpr std::size_t BadCaseStartIndex = 1;

const RandomSoliderData& Rates()
{
    return *Manager().randomSoliderData;
}

} // namespace

void DataRandomizeProfile::Save()
{
    Saved::SetJson(UNLOCKED_ARMY_DATA, soliderUnlockList);
}

void DataRandomizeProfile::Load()
{
    const auto stored = Saved::Record<std::vector<SoldierType>>(UNLOCKED_ARMY_DATA);

    // The stored order comes first; the roster supplies whatever it lacks, and learns whatever only it remembers.
    soliderUnlockList.clear();
    bool isRosterBehind = false;
    // Keeps the first place of a kind that is stored twice.
    const auto list = [this](SoldierType type) {
        if (std::ranges::count(soliderUnlockList, type) == 0)
            soliderUnlockList.push_back(type);
    };
    for (const SoldierType type : stored) {
        if (type == SoldierType::None)
            continue;
        list(type);
        // The exchange marks the kind as unlocked and yields the old flag, so one kind the roster
        // had locked is enough to set `isRosterBehind`.
        isRosterBehind |= !std::exchange(baseProfile.SoldierInfoArr[type].IsUnlocked, true);
    }
    for (const SoldierType type : SoldierKinds) {
        if (baseProfile.GetSoldier(type).IsUnlocked)
            list(type);
    }
    // An empty record is not reported, since a new player has none. Otherwise a dropped None, a
    // dropped duplicate or an added kind makes the two lists differ.
    if (!stored.empty() && (isRosterBehind || stored != soliderUnlockList))
        Saved::ReportDamage(UNLOCKED_ARMY_DATA, "it does not match the roster");

    // Writes the repaired order back, so that the next load finds it matching.
    Save();
    InitBuySoldierRandomizers();
    InitUpgradeSoldierRandomizer();
}

int DataRandomizeProfile::GetSoldierUnlockIndex(SoldierType type) const
{
    const auto position = std::ranges::find(soliderUnlockList, type);
    // The first kind also answers 0, so the result alone does not tell whether a kind is unlocked.
    return position == soliderUnlockList.end() ? 0 : static_cast<int>(position - soliderUnlockList.begin());
}

void DataRandomizeProfile::AddSoliderUnlock(SoldierType type, bool isForceUnlock)
{
    soliderUnlockList.push_back(type);
    SoldierInfo& info = baseProfile.SoldierInfoArr[type];
    info.IsUnlocked = true;
    // A forced unlock leaves the count alone.
    if (!isForceUnlock)
        info.Count = 1;
    // The tables are rebuilt before the event is raised, so its listeners can already draw the new
    // kind.
    InitBuySoldierRandomizers();
    InitUpgradeSoldierRandomizer();
    EventManager::Instance().Raise(SoldierUnlockedEvent{.unlockedSoldier = type});
    Save();
}

void DataRandomizeProfile::InitBuySoldierRandomizers()
{
    normalCardRandomizer.ClearElementList();
    badCasenormalCardRandomizer.ClearElementList();
    for (std::size_t i = 0; i < soliderUnlockList.size(); ++i) {
        const SoldierType type = soliderUnlockList[i];
        // The division is done in integers before the scaling: a rate of 5 at level 2 gives 200,
        // not 250, and a rate of 3 at level 4 gives 0.
        const int weight = Rates().RandomSoliderInfos[i].Rate / baseProfile.LevelOf(type) * 100;
        normalCardRandomizer.AddOrUpdateValue(type, weight);
        if (i >= BadCaseStartIndex)
            badCasenormalCardRandomizer.AddOrUpdateValue(type, weight);
    }
}

void DataRandomizeProfile::InitVideoCardRandomizer(std::size_t startIndex, std::size_t lastIndex)
{
    videoCardRandomizer.ClearElementList();
    // `lastIndex` itself is left out. Levels play no part in these weights.
    for (std::size_t i = startIndex; i < lastIndex; ++i)
        videoCardRandomizer.AddOrUpdateValue(soliderUnlockList[i], Rates().RandomSoliderInfos[i].Rate);
}

void DataRandomizeProfile::InitUpgradeSoldierRandomizer()
{
    FillWithUpgradableKinds(upgradeRandomizer);
    // None stands for the castle here, which joins the draw from game level 2 until it reaches its
    // own maximum.
    if (!baseProfile.IsSoldierMaxLevel(SoldierType::None) && baseProfile.GameLevel >= 2)
        upgradeRandomizer.AddOrUpdateValue(SoldierType::None, Rates().GetCastleUpgradeData());
}

void DataRandomizeProfile::InitFreeUpgradeSoldierRandomizer()
{
    // Neither Load nor AddSoliderUnlock fills this randomizer, so call this before drawing from
    // it. The castle is never in it.
    FillWithUpgradableKinds(FreeUpgrade2Randomizer);
}

void DataRandomizeProfile::FillWithUpgradableKinds(Randomizer& randomizer) const
{
    randomizer.ClearElementList();
    for (std::size_t i = 0; i < soliderUnlockList.size(); ++i) {
        // A kind at its highest level is skipped but still uses up its place, so the kinds after
        // it keep their own rates.
        if (!baseProfile.IsSoldierMaxLevel(soliderUnlockList[i]))
            randomizer.AddOrUpdateValue(soliderUnlockList[i], Rates().UpgradeRandomInfos[i].Rate);
    }
}

CardDraw DataRandomizeProfile::GetRandomCard()
{
    const bool isGood = CheckGoodCard();
    const SoldierType normal = isGood ? GetRandomNormalCard() : GetRandomNormalCardBadCase();
    // Take the order A, B, C, D and a normal card of C, at place 2. The good case draws the video
    // card from C and D, the other from A and B.
    const auto position = static_cast<std::size_t>(GetSoldierUnlockIndex(normal));
    if (isGood)
        InitVideoCardRandomizer(position, soliderUnlockList.size());
    else
        InitVideoCardRandomizer(0, position);
    const SoldierType video = DrawCard(videoCardRandomizer);
    // Only the good case includes the normal card's own place, so only there can the kinds match
    // and the video card be worth two soldiers.
    return {.normal = normal, .video = video, .videoCount = video == normal ? 2 : 1};
}

bool DataRandomizeProfile::CheckGoodCard() const
{
    // Counts 0, 3 and 6 are good cases. A purchase paid for with a video leaves the count as it
    // was, and so meets the same case as the one before.
    return baseProfile.BuyArmyCount % 3 == 0;
}

SoldierType DataRandomizeProfile::GetRandomNormalCard()
{
    return DrawCard(normalCardRandomizer);
}

SoldierType DataRandomizeProfile::GetRandomNormalCardBadCase()
{
    return DrawCard(badCasenormalCardRandomizer);
}

SoldierType DataRandomizeProfile::DrawCard(Randomizer& randomizer) const
{
    // The bad-case list is empty while just one kind is unlocked. The fallback needs that one kind
    // to exist.
    if (randomizer.ElementList().empty())
        return soliderUnlockList.front();
    // High levels can round every weight down to 0, and a card that was paid for must still be a soldier.
    const SoldierType drawn = randomizer.GetRandom();
    return drawn != SoldierType::None ? drawn : Random::Rules().Pick(randomizer.ElementList()).Value;
}

} // namespace Pellmark
