#pragma once

#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "shell/core/Prelude.h"

#include <array>
#include <string>

namespace Pellmark {

enum class LoadStep : std::uint8_t { LoadConfig, GetRemoteConfig, LoadGameplay };

/// The first screen: shows the logos and a progress bar while it loads the services, waits for the remote
/// configuration and loads the game. Then it fades away.
class SplashScene : public View {
public:
    static constexpr std::string_view Layout = "shell/SplashScene";

    SplashScene(Entity& entity, std::string servicesScene, std::string gameplayScene);

private:
    void OnStart() override;

    Routine CoLoadConfigScene();
    Routine CoGetServiceConfig();
    Routine CoLoadGamePlay();
    Routine CoWaitToDestroy();

    static std::shared_ptr<SceneOperation> BeginLoad(const std::string& scene, LoadMode mode);
    void FollowLoad(SceneOperation& load);
    void SetCurrentStep(LoadStep nextStep);
    void SetLoadProgress(float progress);

    /// Each step's share of the bar.
    static constexpr std::array<float, 3> loadStepPercents{20, 20, 60};

    Widget& quorlaImg = Find("quorlaImg");
    Widget& vantorImg = Find("vantorImg");
    Widget& progressCanvasGroup = Find("progressCanvasGroup");
    Slider& progressSlider = Find<Slider>("progressSlider");
    Text& percentTxt = Find<Text>("percentTxt");

    std::string servicesScene;
    std::string gameplayScene;
    LoadStep curLoadStep = LoadStep::LoadConfig;
    float previousStepPercent = 0;
};

} // namespace Pellmark
