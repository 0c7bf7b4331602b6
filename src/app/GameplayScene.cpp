/*
 * Describes the gameplay scene in two stages that share one GameTables: the preload fills it, and
 * the build reads it to create the managers, the pooler, the cameras, the home scene, the panels
 * and the map scenes.
 */
#include "app/GameplayScene.h"

#include "app/BattleAssembly.h"
#include "app/GameplayUi.h"
#include "app/HomeScene.h"
#include "framework/pool/FastPoolManager.h"
#include "shell/core/GameController.h"
#include "shell/core/GameManager.h"
#include "shell/pool/ObjectPooler.h"
#include "shell/ui/GoldSplashEffect.h"
#include "shell/ui/TextFly.h"

namespace Pellmark {

namespace {

std::unique_ptr<ObjectPooler> MakePooler(const GameTables& tables)
{
    auto pooler = std::make_unique<ObjectPooler>();
    pooler->notEnoughText = TextFly::MakePrefab();
    pooler->EffectUIList[UIEffectType::GoldSplash] = GoldSplashEffect::MakePrefab();
    AddBattlePrefabs(*pooler, tables);
    return pooler;
}

void Build(const GameTables& tables)
{
    Entity::Create("FastPoolManager").Add<FastPoolManager>();
    // The pooler is complete, with all its prefabs, before the GameManager takes ownership of it.
    Entity::Create("GameManager").Add<GameManager>(tables, MakePooler(tables));
    Entity::Create("GameController").Add<GameController>();
    BuildCameraRig();
    BuildHomeScene();
    BuildGameplayUi();
    DefineMapScenes(tables);
}

} // namespace

SceneDefinition DefineGameplayScene()
{
    // Both lambdas hold the tables, which keeps them alive after this function returns. Until the
    // preload has run they are still default values, so the build must follow it.
    const auto tables = std::make_shared<GameTables>();
    return {.preload = {[tables] { *tables = GameTables::Load(); }}, .build = [tables] { Build(*tables); }};
}

} // namespace Pellmark
