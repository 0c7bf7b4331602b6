/*
 * Lists the soldier models with their player colours and puts them on a Studio's stage. The
 * colours come from the materials in the sprite data, which AllFigures reads once for its whole
 * list and EnemyColor reads anew on each call.
 */
#include "Cast.h"

#include "engine/assets/Json.h"

#include <fmt/core.h>

#include <array>

namespace Pellmark::Sheets {

namespace {

constexpr std::size_t Tiers = 3;

struct Kind {
    const char* name;
    /// Its entry in the table of materials.
    const char* material;
};

// The size has to match the entries, since a spare one would have null names. Each entry gives
// three figures, so 13 kinds make 39.
constexpr std::array<Kind, 13> Kinds{{
    {"swordsman", "redMats"},
    {"lancer", "whiteMat"},
    {"archer", "greenMats"},
    {"mage", "blueMats"},
    {"dog", "wolfAllyMatList"},
    {"bomber", "whiteMat"},
    {"shieldman", "whiteMat"},
    {"giant", "whiteMat"},
    {"dragon", "dragonAllyMatList"},
    {"frost_dragon", "frostDragonAllyMatList"},
    {"angel", "blueMats"},
    {"phoenix", "phoenixAllyMatList"},
    {"walker", "redMats"},
}};

Json Materials()
{
    // The path is relative, so the program has to run from the folder that holds `data`.
    return Json::Load("data/sprites.json")["materials"];
}

/// A material is one colour, one for each team, or one for each level.
Color PlayerColor(const Json& material, std::size_t tier)
{
    if (material.IsString())
        return material.Get<Color>();
    if (material.IsObject())
        return material["Player"].Get<Color>();
    const auto colors = material.Get<std::vector<Color>>();
    // Spreads the tiers over the list, multiplying before dividing: six colours give 0, 2 and 4,
    // and a single colour serves all three. An empty list throws.
    return colors.at(colors.size() * tier / Tiers);
}

} // namespace

Color EnemyColor()
{
    // Needs the form of material that has one colour for each team.
    return Materials()["redMats"]["Enemy"].Get<Color>();
}

std::vector<Figure> AllFigures()
{
    const Json materials = Materials();
    std::vector<Figure> figures;
    for (const Kind& kind : Kinds) {
        // Tiers count from 0 for the colour but from 1 in the name, as in `swordsman_1`.
        for (std::size_t tier = 0; tier < Tiers; ++tier)
            figures.push_back({fmt::format("{}_{}", kind.name, tier + 1), PlayerColor(materials[kind.material], tier)});
    }
    figures.push_back({"long_dragon", PlayerColor(materials["dragonAllyMatList"], 0)});
    figures.push_back({"super_boss", PlayerColor(materials["superDragonMatList"], 0)});
    return figures;
}

ModelRenderer& PlaceFigure(Studio& studio, const Figure& figure, Vec3 position, float yaw)
{
    ModelRenderer& shown = studio.PlaceModel(figure.ModelName(), position, yaw);
    shown.SetPaint(PaintSlot::Team, figure.color);
    shown.SetNodeVisible("hat", false);
    shown.SetNodeVisible("crown", false);
    shown.HoldPose({{shown.GetModel().FindClip("Idle"), 0}});
    return shown;
}

} // namespace Pellmark::Sheets
