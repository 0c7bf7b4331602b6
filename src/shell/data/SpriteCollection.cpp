/*
 * Reads the shared art and picks from it the portrait or body colour for a kind, level and team.
 * FromJson fills the whole collection, checking list lengths on the way, and the getters rely on
 * those checks when they clamp or wrap an index. GetBodyMat is the general entry for colours: it
 * settles the enemy first, then sends each kind to its own rule. The getters return references
 * into the collection, so it must outlive whatever keeps them.
 */
#include "shell/data/SpriteCollection.h"

#include "shell/data/RemoteValues.h"
#include "shell/data/TableReading.h"

#include <algorithm>

namespace Pellmark {

namespace {

constexpr std::size_t StarCount = 5;
// Both the length demanded of the wolf list and the period at which GetWolfMat repeats it.
constexpr std::size_t WolfMatCount = 3;

EnumArray<TeamType, UnitMaterial> ReadByTeam(const Json& json)
{
    EnumArray<TeamType, UnitMaterial> materials;
    // Members are looked up by team name, "Player" and "Enemy", so renaming a TeamType changes the
    // keys the data must use.
    for (const TeamType team : EnumValues<TeamType>())
        json.Read(NameOf(team), materials[team]);
    return materials;
}

std::vector<UnitMaterial> ReadMaterialList(const Json& json)
{
    std::vector<UnitMaterial> materials;
    // FilledItems asks for at least one entry, which ForLevel and GetSuperDragonMat depend on.
    for (const Json& material : FilledItems(json))
        materials.push_back(material.Get<UnitMaterial>());
    return materials;
}

void ReadSprites(const Json& json, SpriteCollection& art)
{
    json.Read("greenVideoButton", art.greenVideoButton);
    json.Read("blueVideoButton", art.blueVideoButton);
    json.Read("greyVideoButton", art.greyVideoButton);
    json.Read("YellowVideoButton", art.YellowVideoButton);
    json.Read("blueHomeButton", art.blueHomeButton);
    json.Read("disableBlueHomeButton", art.disableBlueHomeButton);
    json.Read("yellowHomeButton", art.yellowHomeButton);
    json.Read("iapPackBgNormal", art.iapPackBgNormal);
    json.Read("iapCardBorderNormal", art.iapCardBorderNormal);
    json.Read("iapPackBgLegendary", art.iapPackBgLegendary);
    json.Read("iapCardBorderLegendary", art.iapCardBorderLegendary);
    json.Read("levelBgIcon", art.levelBgIcon);
    json.Read("castleIcon", art.castleIcon);
    json.Read("DamageSp", art.DamageSp);
    json.Read("AtkSpeedSp", art.AtkSpeedSp);
    json.Read("HpSp", art.HpSp);
    json.Read("ingameStarList", art.ingameStarList);
    json["ingameStarList"].Expect(art.ingameStarList.size() == StarCount, "the empty star and four filled ones");
    json.Read("dragonChinaSprite", art.dragonChinaSprite);
    // This table and the next are looked up for every kind and for "Castle", which lands under
    // None.
    art.SoliderDict = ReadByKind<TierNames>(json["SoliderDict"]);
    art.cardFaces = ReadByKind<std::string>(json["cardFaces"]);
}

void ReadMaterials(const Json& json, SpriteCollection& art)
{
    art.blueMats = ReadByTeam(json["blueMats"]);
    art.greenMats = ReadByTeam(json["greenMats"]);
    art.redMats = ReadByTeam(json["redMats"]);
    json.Read("hpBarFullColor", art.hpBarFullColor);
    json.Read("hpBarEmptyColor", art.hpBarEmptyColor);
    json.Read("whiteMat", art.whiteMat);
    json.Read("yellowMat", art.yellowMat);
    json.Read("hiddenMat", art.hiddenMat);
    art.dragonAllyMatList = ReadMaterialList(json["dragonAllyMatList"]);
    art.frostDragonAllyMatList = ReadMaterialList(json["frostDragonAllyMatList"]);
    art.phoenixAllyMatList = ReadMaterialList(json["phoenixAllyMatList"]);
    art.superDragonMatList = ReadMaterialList(json["superDragonMatList"]);
    json.Read("wolfAllyMatList", art.wolfAllyMatList);
    json["wolfAllyMatList"].Expect(art.wolfAllyMatList.size() == WolfMatCount, "three colours");
}

// Clamps the level to the list at both ends. With four materials, level 0 gives index 0, level 3
// index 2 and level 9 index 3. The list must not be empty: the subtraction would wrap around and
// at() would throw.
const UnitMaterial& ForLevel(const std::vector<UnitMaterial>& materials, int level)
{
    return materials.at(std::min(static_cast<std::size_t>(std::max(level, 1)), materials.size()) - 1);
}

} // namespace

UnitMaterial UnitMaterial::FromJson(const Json& json)
{
    // The short form is a bare colour and is never hidden; the object form may leave "hidden" out.
    if (json.IsString())
        return {json.Get<Color>()};
    return {json["color"].Get<Color>(), json.GetOr("hidden", false)};
}

SpriteCollection SpriteCollection::FromJson(const Json& json)
{
    SpriteCollection art;
    ReadSprites(json["sprites"], art);
    ReadMaterials(json["materials"], art);
    return art;
}

const std::string& SpriteCollection::GetSoldierSprite(SoldierType soldierType, int level) const
{
    // Replaces the dragon's portrait at every level, so its tiers do not count here. The flag is
    // asked for on each call rather than stored.
    if (soldierType == SoldierType::Dragon && Remote().IsChina)
        return dragonChinaSprite;
    return SoliderDict[soldierType].ForLevel(level);
}

const UnitMaterial& SpriteCollection::GetBodyMat(SoldierType soldierType, int level, TeamType team) const
{
    // An enemy looks the same whatever its kind or level, so nothing below needs an enemy case.
    if (team == TeamType::Enemy)
        return redMats[team];

    switch (soldierType) {
    case SoldierType::Dog:
        return GetWolfMat(level, team);
    case SoldierType::Dragon:
        return GetDragonMat(level, team);
    case SoldierType::FrostDragon:
        return ForLevel(frostDragonAllyMatList, level);
    case SoldierType::Phoenix:
        return ForLevel(phoenixAllyMatList, level);
    // The remaining kinds keep one colour at all levels.
    default:
        return GetMaterial(soldierType, team);
    }
}

const UnitMaterial& SpriteCollection::GetMaterial(SoldierType soldierType, TeamType team) const
{
    if (team == TeamType::Enemy)
        return redMats[team];

    switch (soldierType) {
    case SoldierType::Swordman:
    case SoldierType::Walkman:
        return redMats[team];
    case SoldierType::Archer:
        return greenMats[team];
    case SoldierType::Mage:
    case SoldierType::Angel:
        return blueMats[team];
    default:
        // Kinds without a case above, and the castle, are white for the player.
        return whiteMat;
    }
}

const UnitMaterial& SpriteCollection::GetDragonMat(int level, TeamType team) const
{
    return team == TeamType::Enemy ? redMats[team] : ForLevel(dragonAllyMatList, level);
}

const UnitMaterial& SpriteCollection::GetWolfMat(int level, TeamType team) const
{
    if (team == TeamType::Enemy)
        return redMats[team];
    // Needed because the cycle would start over here: level 10 gives 9 % 3 = 0, the first colour.
    // From this level on the wolf keeps the third.
    if (level >= MaxUpgradeLevel)
        return wolfAllyMatList.back();
    // Levels 1, 2, 3 give indices 0, 1, 2 and level 4 is back at 0. Levels below 1 count as 1,
    // which keeps the cast from wrapping a negative number.
    return wolfAllyMatList.at(static_cast<std::size_t>(std::max(level, 1) - 1) % WolfMatCount);
}

const UnitMaterial& SpriteCollection::GetSuperDragonMat(int colorIndex) const
{
    // With four colours, index 5 gives (5 - 1) % 4 = 0, the first again. An index below 1 also
    // gives the first.
    return superDragonMatList.at(static_cast<std::size_t>(std::max(colorIndex, 1) - 1) % superDragonMatList.size());
}

} // namespace Pellmark
