/*
 * Builds the home courtyard as a tree under one entity: the surroundings, the castle with its info
 * bar, and a soldier for each kind. Positions come from the places file and are local to their
 * parent, so moving the root moves the whole scene. The HomeController is added last, because it
 * is given the parts built before it.
 */
#include "app/HomeScene.h"

#include "engine/assets/Json.h"
#include "engine/render/ModelRenderer.h"
#include "shell/data/RemoteValues.h"
#include "shell/homescene/HomeCastle.h"
#include "shell/homescene/HomeController.h"
#include "shell/homescene/HomeSoldier.h"

namespace Pellmark {

namespace {

/// The spots are named as the models are.
constexpr std::pair<SoldierType, const char*> Spots[] = {
    {SoldierType::Swordman, "swordsman"},
    {SoldierType::Lancer, "lancer"},
    {SoldierType::Archer, "archer"},
    {SoldierType::Mage, "mage"},
    {SoldierType::Dog, "dog"},
    {SoldierType::Bomber, "bomber"},
    {SoldierType::Shieldman, "shieldman"},
    {SoldierType::Giant, "giant"},
    {SoldierType::Dragon, "dragon"},
    {SoldierType::FrostDragon, "frost_dragon"},
    {SoldierType::Angel, "angel"},
    {SoldierType::Phoenix, "phoenix"},
    {SoldierType::Walkman, "walker"},
};
// Adding a kind to SoldierKinds without a spot here stops the build. It compares counts alone, so
// each kind must also be listed just once.
static_assert(std::size(Spots) == SoldierKinds.size());

Entity& Stand(Entity& parent, std::string name, const Json& place)
{
    Entity& entity = parent.CreateChild(std::move(name));
    // Local to the parent: with the root at x = 200, a spot at x = 3 stands at 203 in the world.
    entity.SetLocalPosition(place["position"].Get<Vec3>());
    entity.SetLocalRotation(Yaw(place["yaw"].Get<float>()));
    // The scale may be left out of the data and is then 1.
    entity.SetLocalScale(place.GetOr("scale", 1.0f));
    return entity;
}

HomeCastle& BuildCastle(Entity& home, const Json& place, const Json& rampart)
{
    // A child of the home and not of the castle, so the castle's yaw and scale leave the bar as it
    // is.
    Entity& infoBar = home.CreateChild("CastleBar");
    infoBar.SetLocalPosition(place["bar"].Get<Vec3>());

    Entity& castle = Stand(home, "HomeCastle", place);
    castle.Add<ModelRenderer>("castles/ally");
    if (Remote().IsChina)
        castle.CreateChild("Flags").Add<ModelRenderer>("castles/regional_flags");
    return castle.Add<HomeCastle>(infoBar, rampart["cannonPoint"].Get<Vec3>(),
                                  rampart["cannonPosWidth"].GetPositive<float>());
}

} // namespace

void BuildHomeScene()
{
    const Json places = Json::Load("data/places.json");
    const Json layout = places["home"];
    Entity& home = Entity::Create("Home");
    home.SetPosition(HomeOrigin);

    Entity& environment = home.CreateChild("HomeEnvironment");
    environment.Add<ModelRenderer>("maps/home");
    // Two entries are called castle: the one under home gives the standing place and the bar, the
    // top-level one the cannon point and width.
    HomeCastle& castle = BuildCastle(home, layout["castle"], places["castle"]);

    Entity& soldierGroup = home.CreateChild("Soldiers");
    // The braces start all the pointers at null before the loop fills them.
    HomeController::Soldiers soldiers{};
    for (const auto& [kind, spot] : Spots)
        soldiers[kind] = &Stand(soldierGroup, spot, layout["spots"][spot]).Add<HomeSoldier>(kind);

    home.Add<HomeController>(environment, castle, soldierGroup, soldiers);
}

} // namespace Pellmark
