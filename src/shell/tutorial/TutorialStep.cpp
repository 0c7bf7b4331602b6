/*
 * Turns the authored tutorial data into TutorialConfig, checking it on the way so that a bad entry
 * is reported at loading and not in the middle of a tutorial. TutorialConfig::FromJson reads the
 * wave lists and the conditional ones, both through ReadSteps, which calls TutorialStep::FromJson
 * for each entry. The Localization service must be in place first, as text keys are looked up in
 * it.
 */
#include "shell/tutorial/TutorialStep.h"

#include "engine/assets/Json.h"
#include "engine/assets/Localization.h"
#include "engine/scene/World.h"
#include "shell/data/TableReading.h"

#include <algorithm>
#include <string>

namespace Pellmark {

namespace {

float ReadSeconds(const Json& json, std::string_view key)
{
    // A missing key means no wait; one that is present goes through the check for negative values.
    return json.Has(key) ? ReadNotNegative<float>(json[key]) : 0.0f;
}

std::vector<TutorialStep> ReadSteps(const Json& json)
{
    std::vector<TutorialStep> steps;
    for (const Json& step : json.Items())
        steps.push_back(TutorialStep::FromJson(step));
    return steps;
}

} // namespace

TutorialStep TutorialStep::FromJson(const Json& json)
{
    // A missing key keeps the struct's default. An empty object therefore waits for ButtonClicked
    // with no focus, and fails the last check below.
    TutorialStep step;
    step.startTrigger = json.GetOr("startTrigger", step.startTrigger);
    step.finishTrigger = json.GetOr("finishTrigger", step.finishTrigger);
    step.waitAtStartTime = ReadSeconds(json, "waitAtStartTime");
    step.focusTrans = json.GetOr("focusTrans", step.focusTrans);
    step.isFocusLuckyPoint = json.GetOr("isFocusLuckyPoint", false);
    step.handTargetTrans = json.GetOr("handTargetTrans", step.handTargetTrans);
    step.handTargetOffset = json.GetOr("handTargetOffset", step.handTargetOffset);
    step.handWaitTime = ReadSeconds(json, "handWaitTime");
    step.pointTargetTransform = json.GetOr("pointTargetTransform", step.pointTargetTransform);
    step.pointTargetOffset = json.GetOr("pointTargetOffset", step.pointTargetOffset);
    step.pointWaitTime = ReadSeconds(json, "pointWaitTime");
    step.text = json.GetOr("text", std::string());
    json.Expect(step.text.empty() || World::Use<Localization>().Has(step.text), "a text key");
    step.isFlipText = json.GetOr("isFlipText", false);
    step.textPos = Vec3(json.GetOr("textPos", Vec2(0)), 0);
    step.startAction = json.GetOr("startAction", step.startAction);
    step.finishAction = json.GetOr("finishAction", step.finishAction);
    // A step that waits for a tap needs something to tap, or the mask would hold the screen.
    json.Expect(step.finishTrigger != TutorialFinishTrigger::ButtonClicked || step.focusTrans != TutorialTarget::None ||
                    std::ranges::count(step.startAction, TutorialAction::SetFocusShopBut) > 0 ||
                    std::ranges::count(step.startAction, TutorialAction::SetShopGemTroopPos) > 0,
                "a focus for a step that waits for a tap");
    return step;
}

TutorialConfig TutorialConfig::FromJson(const Json& json)
{
    TutorialConfig config;
    for (const auto& [waveCount, steps] : json["waves"].Members()) {
        int wave = -1;
        try {
            // stoi stops at the first character that is not a digit, so "3a" gives 3, and the
            // comparison with the text below turns it away; "03" fails likewise. Text that is no
            // number, or too large a one, throws and leaves -1, which fails too.
            wave = std::stoi(waveCount);
        } catch (const std::exception&) {
        }
        steps.Expect(wave >= 0 && std::to_string(wave) == waveCount, "a wave count as the name of its steps");
        config.TutorialData[wave] = ReadSteps(steps);
    }
    // The profile stores progress as an index into this list, so reordering the entries changes
    // which one a player gets next.
    for (const Json& tutorial : json["conditional"].Items())
        config.conditionTutorials.push_back({.condition = tutorial["condition"].Get<TutorialCondition>(),
                                             .tutorialSteps = ReadSteps(tutorial["steps"])});
    return config;
}

} // namespace Pellmark
