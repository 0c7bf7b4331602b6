#pragma once

#include "engine/core/Math.h"
#include "shell/core/Prelude.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Vantor::Engine {
class Json;
} // namespace Vantor::Engine

namespace Pellmark {

/// What shows a step.
enum class TutorialStartTrigger : std::uint8_t { None, StartLevel, AfterPreviousStep, BuyArmyFinish };

constexpr auto EnumNames(TutorialStartTrigger)
{
    return std::array{"None", "StartLevel", "AfterPreviousStep", "BuyArmyFinish"};
}

/// What ends a step. None ends it a frame after it shows; nothing reports SoldierClicked.
enum class TutorialFinishTrigger : std::uint8_t { None, ButtonClicked, SoldierClicked };

constexpr auto EnumNames(TutorialFinishTrigger)
{
    return std::array{"None", "ButtonClicked", "SoldierClicked"};
}

enum class TutorialType : std::uint8_t { ByWave, ByCondition };

/// The controls that a step can point at, by the names the data uses.
enum class TutorialTarget : std::uint8_t { None, Fight, LuckyMeter, ArmyCard, Upgrade, Shop, DeployCard, GemTroopCard };

constexpr auto EnumNames(TutorialTarget)
{
    return std::array{"None", "Fight", "LuckyMeter", "ArmyCard", "Upgrade", "Shop", "DeployCard", "GemTroopCard"};
}

/// The operations that a step may run as it starts or finishes.
enum class TutorialAction : std::uint8_t {
    StartStep1,
    FinishStep1,
    StartMergeTut,
    FinishMergeTut,
    SetFocusShopBut,
    SetShopGemTroopPos,
    ShopGemTroopFinish,
};

constexpr auto EnumNames(TutorialAction)
{
    return std::array{"StartStep1",      "FinishStep1",        "StartMergeTut",     "FinishMergeTut",
                      "SetFocusShopBut", "SetShopGemTroopPos", "ShopGemTroopFinish"};
}

/// The conditions that a conditional tutorial may wait for.
enum class TutorialCondition : std::uint8_t { IsGemEnough };

constexpr auto EnumNames(TutorialCondition)
{
    return std::array{"IsGemEnough"};
}

/// One step: what shows it, where the hole, the hand, the arrow and the bubble go, and what ends it.
struct TutorialStep {
    TutorialStartTrigger startTrigger = TutorialStartTrigger::AfterPreviousStep;
    TutorialFinishTrigger finishTrigger = TutorialFinishTrigger::ButtonClicked;
    float waitAtStartTime = 0;
    TutorialTarget focusTrans = TutorialTarget::None;
    bool isFocusLuckyPoint = false;
    TutorialTarget handTargetTrans = TutorialTarget::None;
    Vec2 handTargetOffset{0};
    float handWaitTime = 0;
    TutorialTarget pointTargetTransform = TutorialTarget::None;
    Vec2 pointTargetOffset{0};
    float pointWaitTime = 0;
    /// A text key; no bubble when empty.
    std::string text;
    bool isFlipText = false;
    Vec3 textPos{0};
    std::vector<TutorialAction> startAction;
    std::vector<TutorialAction> finishAction;

    static TutorialStep FromJson(const Json& json);
};

/// Steps that run once their condition holds, when no wave has a tutorial of its own.
struct ConditionalTutorial {
    TutorialCondition condition = TutorialCondition::IsGemEnough;
    std::vector<TutorialStep> tutorialSteps;
};

/// All the authored steps: a list for each wave count, and the conditional tutorials in order.
struct TutorialConfig {
    std::map<int, std::vector<TutorialStep>> TutorialData;
    std::vector<ConditionalTutorial> conditionTutorials;

    static TutorialConfig FromJson(const Json& json);
};

} // namespace Pellmark
