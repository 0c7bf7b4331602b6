/*
 * Shows the splash while the game loads, as a chain of routines that each start the next: the
 * services scene, the remote configuration, the gameplay scene, then fading out and removal. Each
 * step owns a share of the progress bar, and progress within a step is scaled to that share.
 * Scenes are held back from activating until they are ready, so the bar can reach the end of its
 * step first.
 */
#include "shell/startup/SplashScene.h"

#include "engine/core/Enums.h"
#include "shell/data/RemoteConfigManager.h"

#include <numeric>

namespace Pellmark {

SplashScene::SplashScene(Entity& entity, std::string servicesScene, std::string gameplayScene)
    : View(entity), servicesScene(std::move(servicesScene)), gameplayScene(std::move(gameplayScene))
{
}

void SplashScene::OnStart()
{
    // The gameplay scene is loaded in Single mode, which replaces the scenes before it. The splash
    // has to outlive that to fade out over the new scene.
    GetEntity().KeepAcrossScenes();
    for (Widget* part : {&quorlaImg, &vantorImg, &progressCanvasGroup})
        part->SetAlpha(0);
    progressCanvasGroup.FadeTo(1, 0.75f);
    quorlaImg.FadeTo(1, 0.5f);
    SetCurrentStep(LoadStep::LoadConfig);
    SetLoadProgress(0);
    vantorImg.FadeTo(1, 0.5f).SetDelay(0.25f).OnComplete({this, [this] { StartRoutine(CoLoadConfigScene()); }});
}

Routine SplashScene::CoLoadConfigScene()
{
    co_await EndOfFrame();
    for (const auto load = BeginLoad(servicesScene, LoadMode::Additive); !load->IsDone();) {
        FollowLoad(*load);
        co_await EndOfFrame();
    }
    StartRoutine(CoGetServiceConfig());
}

Routine SplashScene::CoGetServiceConfig()
{
    SetCurrentStep(LoadStep::GetRemoteConfig);
    const RemoteConfigManager& remote = *RemoteConfigManager::Instance;
    if (remote.isRemoteConfig) {
        // Waiting for the configuration has no measurable progress, so the bar is eased over three
        // seconds. The loop below ends when the fetch settles, whether that is sooner or later.
        const Tween easing = Tweens::Progress(*this, 3, [this](float progress) { SetLoadProgress(progress); });
        while (!remote.initializer.IsSettled())
            co_await EndOfFrame();
        // The easing writes into whichever step is current, so it must stop before the gameplay
        // step begins.
        easing.Kill();
        Log::Info("FETCH REMOTE CONFIG");
    }
    StartRoutine(CoLoadGamePlay());
}

Routine SplashScene::CoLoadGamePlay()
{
    SetCurrentStep(LoadStep::LoadGameplay);
    co_await EndOfFrame();
    for (const auto load = BeginLoad(gameplayScene, LoadMode::Single); !load->IsDone();) {
        Log::Info("Pro :{}", load->Progress());
        FollowLoad(*load);
        co_await EndOfFrame();
    }
    Root().FadeTo(0, 0.3f).OnComplete({this, [this] { StartRoutine(CoWaitToDestroy()); }});
}

Routine SplashScene::CoWaitToDestroy()
{
    co_await EndOfFrame();
    // The canvas root above it holds nothing else.
    GetEntity().Parent()->Destroy();
}

std::shared_ptr<SceneOperation> SplashScene::BeginLoad(const std::string& scene, LoadMode mode)
{
    auto load = World::Use<Scenes>().Load(scene, mode);
    // Cleared at once, so the scene can't activate before FollowLoad() has seen it ready.
    load->allowActivation = false;
    return load;
}

void SplashScene::FollowLoad(SceneOperation& load)
{
    // Loading counts as finished at ReadyProgress, so the bar is shown full for the step from
    // there on.
    load.allowActivation = load.Progress() >= SceneOperation::ReadyProgress;
    SetLoadProgress(load.allowActivation ? 1 : load.Progress());
}

void SplashScene::SetCurrentStep(LoadStep nextStep)
{
    // Adds up the shares of the steps before this one. With shares of 20, 30 and 50, the step at
    // index 2 starts from 50.
    previousStepPercent = std::accumulate(loadStepPercents.begin(), loadStepPercents.begin() + IndexOf(nextStep), 0.0f);
    curLoadStep = nextStep;
}

void SplashScene::SetLoadProgress(float progress)
{
    // With those same shares, the last step at half progress gives 50 + 50 * 0.5 = 75, shown as
    // 75% and a slider value of 0.75. The text drops any fraction.
    const float percent = previousStepPercent + loadStepPercents[IndexOf(curLoadStep)] * progress;
    percentTxt.SetText(fmt::format("{0}%", static_cast<int>(percent)));
    progressSlider.SetValue(percent / 100);
}

} // namespace Pellmark
