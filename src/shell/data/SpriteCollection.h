#pragma once

#include "engine/core/Color.h"
#include "shell/data/SoldierTier.h"
#include "shell/data/SoldierType.h"

#include <string>
#include <vector>

namespace Pellmark {

/// What a model's "team" or "crown" slot is painted with. Written as a colour, or as {"color": ..., "hidden": true}.
struct UnitMaterial {
    Color color;
    /// The look of a soldier who has not joined yet: the whole figure takes the colour, as a silhouette.
    bool hidden = false;

    static UnitMaterial FromJson(const Json& json);
    bool operator==(const UnitMaterial&) const = default;
};

/// The art that many screens share (data/sprites.json): sprite names, card portraits and the units' colours.
struct SpriteCollection {
    std::string greenVideoButton;
    std::string blueVideoButton;
    std::string greyVideoButton;
    std::string YellowVideoButton;
    std::string blueHomeButton;
    std::string disableBlueHomeButton;
    std::string yellowHomeButton;
    std::string iapPackBgNormal;
    std::string iapCardBorderNormal;
    std::string iapPackBgLegendary;
    std::string iapCardBorderLegendary;
    std::string levelBgIcon;
    std::string castleIcon;
    std::string DamageSp;
    std::string AtkSpeedSp;
    std::string HpSp;
    /// The empty star, then the filled star of each of the four bands of levels.
    std::vector<std::string> ingameStarList;

    /// The card portraits, with the castle's under None.
    EnumArray<SoldierType, TierNames> SoliderDict;
    std::string dragonChinaSprite;
    /// What a kind's portrait stands on.
    EnumArray<SoldierType, std::string> cardFaces;

    /// Only the enemy is ever red: the player's entry of redMats is not.
    EnumArray<TeamType, UnitMaterial> blueMats;
    EnumArray<TeamType, UnitMaterial> greenMats;
    EnumArray<TeamType, UnitMaterial> redMats;
    UnitMaterial whiteMat;
    UnitMaterial yellowMat;
    UnitMaterial hiddenMat;
    /// By level; the last entry serves all higher levels.
    std::vector<UnitMaterial> dragonAllyMatList;
    std::vector<UnitMaterial> frostDragonAllyMatList;
    std::vector<UnitMaterial> phoenixAllyMatList;
    /// Three, for the three levels of a tier.
    std::vector<UnitMaterial> wolfAllyMatList;
    std::vector<UnitMaterial> superDragonMatList;
    Color hpBarFullColor;
    Color hpBarEmptyColor;

    static SpriteCollection FromJson(const Json& json);

    /// The card portrait. The regional build has a dragon of its own.
    const std::string& GetSoldierSprite(SoldierType soldierType, int level) const;

    /// The colour of any kind's body, by whichever of the rules below is that kind's.
    const UnitMaterial& GetBodyMat(SoldierType soldierType, int level, TeamType team) const;

    const UnitMaterial& GetMaterial(SoldierType soldierType, TeamType team) const;
    const UnitMaterial& GetMaterial(int /*level*/, TeamType /*team*/) const { return whiteMat; }
    const UnitMaterial& GetDragonMat(int level, TeamType team) const;
    const UnitMaterial& GetWolfMat(int level, TeamType team) const;
    /// Colours count from 1 and repeat.
    const UnitMaterial& GetSuperDragonMat(int colorIndex) const;
};

} // namespace Pellmark
