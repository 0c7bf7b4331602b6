/*
 * Stages soldiers, maps, effects and props in a Studio, photographs them, and saves the pictures
 * as contact sheets; sprites are loaded from disk instead. Each Write function collects bitmaps in
 * the order they are to stand in and hands them to Save, which lays them out and writes a PNG. The
 * helpers that shoot or film a subject of their own end with Studio::Clear, so the next one starts
 * on an empty stage. The camera and the backdrop outlive a Clear and stay as they were last set.
 */
#include "ContactSheets.h"

#include "Cast.h"
#include "Collage.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "engine/render/Line.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Trail.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace Pellmark::Sheets {

namespace {

constexpr Color Grass = Color::Rgb(0x86C455);
constexpr Color Paper = Color::Rgb(0x27365C);
constexpr PixelSize Cell{176, 176};
constexpr PixelSize Phone{540, 960};
constexpr int Frames = 8;
constexpr float CastleFront = 6.5f;

// Yaw 180 puts the camera on the -Z side, behind the player's castle and army, looking down at 50
// degrees towards the enemy.
const Vec3 BattleAngle = SeenFrom(180, 50);

void Save(const Order& order, const std::string& name, const std::vector<Bitmap>& pictures, int columns)
{
    // Nothing wanted means no file, and a sheet from an earlier run stays as it is. WriteMapSheets
    // relies on this, since its column count is 0 when it has no pictures.
    if (pictures.empty())
        return;
    const std::filesystem::path file = order.folder / (name + ".png");
    Collage(pictures, columns, Paper).SavePng(file);
    fmt::print("{}\n", file.string());
}

void FrameFigure(Studio& studio, const ModelRenderer& figure, Vec3 towardsEye, float room)
{
    const Bounds& bounds = figure.GetModel().bounds;
    // The largest of height, width and depth, so a long figure gets as much room as a tall one.
    // Height is counted from the ground at 0, not from bounds.min.y.
    const float width = std::max({bounds.max.y, bounds.Size().x, bounds.Size().z});
    studio.Frame(Axis::Up * (bounds.max.y / 2), towardsEye, width * room);
}

/// Where the enemy's figure of each kind stands, in rows of five; the player's stands at the opposite point.
Vec3 ArmySpot(std::size_t kind)
{
    // Kind 7 has row 1 and column 2, which gives (0, 0, 2.8); its counterpart on the player's side
    // is at (0, 0, -2.8).
    const std::size_t row = kind / 5;
    const std::size_t column = kind % 5;
    return {3 - 1.5f * static_cast<float>(column), 0, 1.2f + 1.6f * static_cast<float>(row)};
}

void SetUpBattlefield(Studio& studio)
{
    studio.PlaceModel("castles/ally", {0, 0, -CastleFront});
    studio.PlaceModel("castles/enemy", {0, 0, CastleFront}, 180);

    // The middle tier of every kind, on both sides.
    const std::vector<Figure> figures = AllFigures();
    // The three tiers of a kind follow one another in the list, so kind 2 takes figure 2 * 3 + 1 =
    // 7. The division drops whatever is left after the last full three.
    for (std::size_t kind = 0; kind < figures.size() / 3; ++kind) {
        const Figure& figure = figures[kind * 3 + 1];
        const Vec3 spot = ArmySpot(kind);
        PlaceFigure(studio, figure, -spot).SetShadow({0.33f});
        PlaceFigure(studio, {figure.name, EnemyColor()}, spot, 180).SetShadow({0.33f});
    }
}

/// The player's army against the super boss, five times its size, where the boss's lair puts it.
void SetUpSuperBossFight(Studio& studio, const Json& scene)
{
    studio.PlaceModel("castles/ally", {0, 0, -CastleFront});
    studio.PlaceModel("castles/enemy", {0, 0, CastleFront}, 180);
    const std::vector<Figure> figures = AllFigures();
    for (std::size_t kind = 0; kind < figures.size() / 3; ++kind) {
        PlaceFigure(studio, figures[kind * 3 + 1], -ArmySpot(kind)).SetShadow({0.33f});
    }
    ModelRenderer& boss =
        PlaceFigure(studio, figures.back(), scene["enemySpawnPoints"].Get<std::vector<Vec3>>().front(), 180);
    boss.GetEntity().SetLocalScale(5);
    boss.SetShadow({0.33f});
}

void SetUpHome(Studio& studio, const Json& home)
{
    studio.PlaceModel("castles/ally", home["castle"]["position"].Get<Vec3>(), home["castle"]["yaw"].Get<float>());
    const std::vector<Figure> figures = AllFigures();
    for (const auto& [kind, spot] : home["spots"].Members()) {
        // The keys are kinds without a tier, so _1 is added to find the figure. The check has to
        // come before the iterator is dereferenced, as an unknown kind leaves it at the end.
        const auto figure = std::ranges::find(figures, kind + "_1", &Figure::name);
        spot.Expect(figure != figures.end(), "the name of a kind of soldier");
        ModelRenderer& shown = PlaceFigure(studio, *figure, spot["position"].Get<Vec3>(), spot["yaw"].Get<float>());
        shown.GetEntity().SetLocalScale(spot["scale"].Get<float>());
        shown.SetShadow({0.33f});
    }
}

// Adds the map around whatever the caller has already placed, so castles and soldiers must be set
// up first. The closing Clear removes them together with the map.
Bitmap ShootPlace(Studio& studio, const std::string& map, const Json& sky, const Json& view)
{
    studio.PlaceModel("maps/" + map);
    studio.SetBackdrop(sky.Get<Color>());
    studio.Aim(view["position"].Get<Vec3>(), view["target"].Get<Vec3>(), view["fov"].Get<float>());
    Bitmap picture = studio.Shoot(Phone);
    studio.Clear();
    return picture;
}

/// Adds a row of frames, closer together at the start where most happens.
void FilmParticles(Studio& studio, const std::string& name, const ParticleEffect& effect, std::vector<Bitmap>& film)
{
    const bool isForCastle = name.starts_with("Castle");
    if (isForCastle)
        studio.PlaceModel("castles/enemy", {0, 0, -1.2f}, 180);
    else
        PlaceFigure(studio, AllFigures().front(), {0.9f, 0, 0}, 180);
    studio.Frame({0, isForCastle ? 1.5f : 0.6f, 0}, BattleAngle, isForCastle ? 10 : 3.4f);
    studio.Place().Add<ParticleEmitter>(name);

    float longestLife = 0;
    for (const ParticleLayer& layer : effect.layers)
        longestLife = std::max(longestLife, layer.delay + layer.life.max);
    // Leaves time after the duration for the slowest layer's delay and longest life. An endless
    // effect counts as lasting one second, since an infinite length would give infinite waits.
    const float length = longestLife + (std::isinf(effect.duration) ? 1 : effect.duration);
    for (int frame = 1; frame <= Frames; ++frame) {
        // The waits grow with the frame number and add up to 36/44 of the length: for 2.2 seconds
        // they run from 0.05 to 0.4, and the last picture is taken at about 1.8. The floor of two
        // steps keeps the frames of a short effect apart.
        studio.Wait(std::max(length * static_cast<float>(frame) / 44, 2 * GameTime::FixedStep));
        film.push_back(studio.Shoot(Cell));
    }
    studio.Clear();
}

Bitmap ShootTrail(Studio& studio, const std::string& name)
{
    Entity& shot = studio.Place();
    shot.Add<Trail>(name);
    // A particle effect with the trail's name plus Trail flies along with the ribbon here, which
    // is why WriteEffectSheets keeps such names out of the film.
    if (World::Use<Effects>().AllParticles().contains(name + "Trail"))
        shot.Add<ParticleEmitter>(name + "Trail");
    // A trail needs movement to show, so the shot flies an arc through 23 points, one fixed step
    // each: from a height of 0.075 up to about 1.2 and down to 0.55 at x = -1.14.
    for (float x = 1.5f; x > -1.2f; x -= 0.12f) {
        shot.SetPosition({x, 1.2f - x * x / 2, 0});
        studio.Wait(GameTime::FixedStep);
    }
    Bitmap picture = studio.Shoot(Cell);
    studio.Clear();
    return picture;
}

Bitmap ShootLine(Studio& studio, const std::string& name)
{
    const Vec3 from{1.2f, 1.2f, 0};
    const Vec3 to{-1.2f, 0.4f, 0};
    studio.Place().Add<Line>(name).SetEnds(from, to);
    studio.Place(from).Add<ParticleEmitter>("BeamStart");
    studio.Place(to).Add<ParticleEmitter>("BeamEnd");
    studio.Wait(0.5f);
    Bitmap picture = studio.Shoot(Cell);
    studio.Clear();
    return picture;
}

/// Eight frames of a model's clip, or of its rest pose when it has no such clip.
void FilmClip(Studio& studio, ModelRenderer& shown, std::string_view name, std::vector<Bitmap>& film)
{
    const Clip* clip = shown.GetModel().FindClip(name);
    for (int frame = 0; frame < Frames; ++frame) {
        // Frame 0 is the start and frame 7 the exact end, hence the division by 7: a clip of 1.4
        // seconds is shown every 0.2. Without the clip the eight pictures are alike, but the row
        // stays full.
        if (clip)
            shown.HoldPose({{clip, clip->length * static_cast<float>(frame) / (Frames - 1)}});
        film.push_back(studio.Shoot(Cell));
    }
}

Bitmap ShootProp(Studio& studio, std::string_view model, Vec3 towardsEye, float room, PixelSize size)
{
    const ModelRenderer& shown = studio.PlaceModel(model);
    const Bounds& bounds = shown.GetModel().bounds;
    studio.Frame(bounds.Centre(), towardsEye, glm::length(bounds.Size()) * room);
    Bitmap picture = studio.Shoot(size);
    studio.Clear();
    return picture;
}

} // namespace

void WriteSoldierSheets(const Order& order)
{
    Studio studio(Grass);
    std::vector<Bitmap> player, enemy, behind;
    for (const Figure& figure : AllFigures()) {
        if (!order.Wants(figure.name))
            continue;
        ModelRenderer& shown = PlaceFigure(studio, figure);
        shown.SetShadow({0.33f});
        // With a yaw of 0 the figure looks away from BattleAngle, so the view from behind is taken
        // first, before the turn by 180 degrees.
        FrameFigure(studio, shown, BattleAngle, 1.3f);
        behind.push_back(studio.Shoot(Cell));

        shown.GetEntity().SetRotation(Yaw(180));
        FrameFigure(studio, shown, SeenFrom(155, 20), 1.3f);
        player.push_back(studio.Shoot(Cell));
        shown.SetPaint(PaintSlot::Team, EnemyColor());
        enemy.push_back(studio.Shoot(Cell));
        studio.Clear();
    }
    Save(order, "soldiers_player", player, 9);
    Save(order, "soldiers_enemy", enemy, 9);
    Save(order, "soldiers_behind", behind, 9);
}

void WriteClipSheets(const Order& order)
{
    Studio studio(Grass);
    for (const Figure& figure : AllFigures()) {
        if (!order.Wants(figure.name))
            continue;
        ModelRenderer& shown = PlaceFigure(studio, figure, Vec3(0), 180);
        shown.SetShadow({0.33f});
        // Framed once before all the clips, so that they share one scale; 1.7 leaves more room
        // than the still sheets do, for poses that reach beyond the bounds.
        FrameFigure(studio, shown, SeenFrom(130, 15), 1.7f);

        std::vector<Bitmap> film;
        for (const Clip& clip : shown.GetModel().clips) {
            for (int frame = 0; frame < Frames; ++frame) {
                shown.HoldPose({{&clip, clip.length * static_cast<float>(frame) / (Frames - 1)}});
                film.push_back(studio.Shoot(Cell));
            }
        }
        Save(order, "clips_" + figure.name, film, Frames);
        studio.Clear();
    }
}

void WriteMapSheets(const Order& order)
{
    Studio studio(Grass);
    const Json places = Json::Load("data/places.json");
    std::vector<Bitmap> pictures;
    if (const Json home = places["home"]; order.Wants("home")) {
        SetUpHome(studio, home);
        pictures.push_back(ShootPlace(studio, "home", home["sky"], home["camera"]["phone"]));
    }
    for (const auto& [name, map] : places["maps"].Members()) {
        if (order.Wants(name)) {
            SetUpBattlefield(studio);
            pictures.push_back(ShootPlace(studio, name, map["sky"], places["battle"]["camera"]["phone"]));
        }
    }
    // The fight takes place on the lair map but answers to its own name: --only lair gives that
    // map with the two armies, --only super_boss gives this picture.
    if (order.Wants("super_boss")) {
        SetUpSuperBossFight(studio, Json::Load("data/maps.json")["scenes"]["Map_Super_Boss"]);
        pictures.push_back(
            ShootPlace(studio, "lair", places["maps"]["lair"]["sky"], places["battle"]["camera"]["phone"]));
    }
    Save(order, "maps", pictures, std::min(static_cast<int>(pictures.size()), 4));
}

void WriteEffectSheets(const Order& order)
{
    Studio studio(Grass);
    const Effects& effects = World::Use<Effects>();
    std::vector<Bitmap> film;
    for (const auto& [name, effect] : effects.AllParticles()) {
        if (order.Wants(name) && !name.ends_with("Trail"))
            FilmParticles(studio, name, effect, film);
    }
    Save(order, "effects", film, Frames);

    // Has to follow the particles, each of which leaves its own framing behind; neither ShootTrail
    // nor ShootLine aims the camera.
    studio.Frame({0, 0.6f, 0}, BattleAngle, 3.4f);
    std::vector<Bitmap> ribbons;
    for (const auto& trail : effects.AllTrails())
        ribbons.push_back(ShootTrail(studio, trail.first));
    for (const auto& line : effects.AllLines())
        ribbons.push_back(ShootLine(studio, line.first));
    Save(order, "ribbons", ribbons, Frames);
}

void WriteSpriteSheets(const Order& order)
{
    // A directory is walked in no fixed order; the map and the sets sort folders and files, so the
    // same sprites give the same sheet each time.
    std::map<std::string, std::set<std::string>> assetsByFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Assets::Path("sprites"))) {
        // Relative to the assets folder, so --only can match a folder's name too. The nearest
        // folder names the sheet: sprites/ui/icons/a.svg would go to sprites_icons.
        const std::filesystem::path asset = entry.path().lexically_relative(Assets::Root());
        if ((asset.extension() == ".svg" || asset.extension() == ".png") && order.Wants(asset.string()))
            assetsByFolder[asset.parent_path().filename()].insert(asset);
    }
    for (const auto& [folder, assets] : assetsByFolder) {
        std::vector<Bitmap> pictures;
        for (const std::string& asset : assets)
            pictures.push_back(Bitmap::Load(asset, Cell));
        Save(order, "sprites_" + folder, pictures, 9);
    }
}

void WritePropSheets(const Order& order)
{
    Studio studio(Grass);
    const Json materials = Json::Load("data/sprites.json")["materials"];

    constexpr PixelSize CastleCell{352, 352};
    std::vector<Bitmap> castles;
    for (const char* castle : {"ally", "ally_ruins", "enemy", "enemy_ruins"}) {
        if (order.Wants(castle))
            castles.push_back(ShootProp(studio, fmt::format("castles/{}", castle), BattleAngle, 1.1f, CastleCell));
    }
    if (order.Wants("regional_flags")) {
        // Placed before ShootProp so that flags and castle are photographed together; the framing
        // uses the castle's bounds alone, and the Clear inside removes both.
        studio.PlaceModel("castles/regional_flags");
        castles.push_back(ShootProp(studio, "castles/ally", BattleAngle, 1.1f, CastleCell));
    }
    Save(order, "props_castles", castles, 3);

    // A row for each turret's and chest's clip, the turrets all at one scale; then every projectile from the side.
    std::vector<Bitmap> things;
    for (const auto& [model, clip] : {std::pair{"turrets/ballista", "Atk"},
                                      {"turrets/small_cannon", "Atk"},
                                      {"turrets/big_cannon", "Atk"},
                                      {"chests/normal", "Open"},
                                      {"chests/epic", "Open"}}) {
        if (!order.Wants(model))
            continue;
        ModelRenderer& shown = studio.PlaceModel(model, Vec3(0), 180);
        shown.SetShadow({0.33f});
        const Bounds& bounds = shown.GetModel().bounds;
        const bool isTurret = std::string_view(model).starts_with("turrets");
        // Turrets get a fixed view of 1.7 units, so their sizes can be compared; a chest is fitted
        // to its own bounds, aimed high to leave space above it for the Open clip.
        studio.Frame(Axis::Up * (isTurret ? 0.4f : bounds.max.y * 0.8f), SeenFrom(150, 30),
                     isTurret ? 1.7f : glm::length(bounds.Size()) * 1.5f);
        FilmClip(studio, shown, clip, things);
        studio.Clear();
    }
    for (const auto& entry : std::filesystem::directory_iterator(Assets::Path("models/projectiles"))) {
        const std::string model = "projectiles/" + entry.path().stem().string();
        if (order.Wants(model))
            things.push_back(ShootProp(studio, model, SeenFrom(120, 30), 1.3f, Cell));
    }
    Save(order, "props_things", things, Frames);

    std::vector<Bitmap> bosses;
    for (const Color color : materials["superDragonMatList"].Get<std::vector<Color>>()) {
        if (!order.Wants("super_boss"))
            break;
        ModelRenderer& shown = PlaceFigure(studio, {"super_boss", color}, Vec3(0), 180);
        shown.SetShadow({0.33f});
        FrameFigure(studio, shown, SeenFrom(155, 20), 1.3f);
        bosses.push_back(studio.Shoot(Cell));
        studio.Clear();
    }
    Save(order, "props_super_boss", bosses, 5);

    // The middle tier of each kind that wears them: bare, in the hat, in the crown and in the gold crown, in each team.
    const Color crowns[] = {materials["whiteMat"].Get<Color>(), materials["yellowMat"].Get<Color>()};
    const std::vector<Figure> figures = AllFigures();
    std::vector<Bitmap> marks;
    for (std::size_t kind = 0; kind < figures.size() / 3; ++kind) {
        const Figure& figure = figures[kind * 3 + 1];
        if (!order.Wants(figure.name) || !World::Use<Models>().Get(figure.ModelName()).FindNode("hat"))
            continue;
        for (const Color team : {figure.color, EnemyColor()}) {
            // Look 0 is bare, 1 has the hat, 2 the crown in whiteMat and 3 the crown in yellowMat.
            // Four looks in two teams make eight pictures, one row of the sheet for each kind.
            for (int look = 0; look < 4; ++look) {
                ModelRenderer& shown = PlaceFigure(studio, {figure.name, team}, Vec3(0), 180);
                shown.SetShadow({0.33f});
                shown.SetNodeVisible("hat", look == 1);
                shown.SetNodeVisible("crown", look >= 2);
                shown.SetPaint(PaintSlot::Crown, crowns[look == 3]);
                FrameFigure(studio, shown, SeenFrom(155, 35), 1.3f);
                marks.push_back(studio.Shoot(Cell));
                studio.Clear();
            }
        }
    }
    Save(order, "props_marks", marks, Frames);
}

} // namespace Pellmark::Sheets
