/*
 * Registers the splash, services and gameplay scenes with the world. Defining a scene builds
 * nothing yet: its build function is stored and runs when the scene is loaded. The splash scene is
 * handed the names of the other two.
 */
#include "app/Scenes.h"

#include "app/GameplayScene.h"
#include "framework/tick/TickManager.h"
#include "services/ads/AdManager.h"
#include "services/consent/AttributionConsentHandler.h"
#include "services/notifications/LocalNotification.h"
#include "services/social/SocialSdkManager.h"
#include "services/tracking/TrackingManager.h"
#include "shell/audio/SoundController.h"
#include "shell/data/RemoteConfigManager.h"
#include "shell/startup/SplashScene.h"

namespace Pellmark {

namespace {

void BuildSplash()
{
    Spawn<SplashScene>(World::Use<Canvas>().CreateRoot("Splash", SortOrder::Splash), SceneNames::Services,
                       SceneNames::Gameplay);
}

/// The managers that outlive every scene load.
void BuildServices()
{
    Entity::Create("TrackingManager").Add<TrackingManager>();
    Entity::Create("RemoteConfigManager").Add<RemoteConfigManager>();
    Entity::Create("AdManger").Add<AdManager>();
    // Entity names need not match their components: this one holds a TickManager. A lookup by name
    // has to use the string as it is spelled here.
    Entity::Create("UpdateManager").Add<TickManager>();
    Entity::Create("SoundController").Add<SoundController>();
    Entity::Create("NotificationLocal").Add<LocalNotification>();
    Entity::Create("AttributionConsentHandler").Add<AttributionConsentHandler>();
    Entity& social = Entity::Create("SocialSdkManager");
    // This entity is marked to persist here, ahead of its component; the function does not do so
    // for the others.
    social.KeepAcrossScenes();
    social.Add<SocialSdkManager>();
}

} // namespace

void DefineScenes()
{
    Scenes& scenes = World::Use<Scenes>();
    scenes.Define(SceneNames::Splash, {.build = BuildSplash});
    scenes.Define(SceneNames::Services, {.build = BuildServices});
    scenes.Define(SceneNames::Gameplay, DefineGameplayScene());
}

} // namespace Pellmark
