/*
 * Turns the place of a sweeping arrow into a luck verdict by counting the zones under it. The
 * constructor ties the arrow's trigger to the zones and finds the sweep's limits. Updates then
 * move the arrow, and zone contacts change luckyItems, from which SetLuckyType sets the verdict
 * and the arrow's colour. Setting IsStop freezes the sweep.
 */
#include "battle/hud/LuckyBar.h"

#include "engine/physics/RectTrigger.h"
#include "framework/utils/ColorUtils.h"
#include "shell/data/RemoteValues.h"

#include <algorithm>

namespace Pellmark {

namespace {

constexpr float TutorialSlowdown = 10;
/// How far short of the outer zone's ends the sweep turns.
constexpr float EndMargin = 12;

// The lambda keeps a reference and works the area out at each call, so it follows a moving widget,
// which must outlive the trigger.
RectTrigger::Area AreaOf(const Widget& piece)
{
    return [&piece] { return Rect{piece.Position() - piece.Size() * 0.5f, piece.Position() + piece.Size() * 0.5f}; };
}

} // namespace

LuckyArrow::LuckyArrow(Entity& entity, const std::vector<Widget*>& zones) : View(entity)
{
    RectTrigger& trigger = entity.Add<RectTrigger>(AreaOf(rect));
    trigger.onEnter.Add(this, &LuckyArrow::OnZoneEnter);
    trigger.onExit.Add(this, &LuckyArrow::OnZoneExit);
    luckyItems.reserve(zones.size());
    for (const Widget* zone : zones) {
        trigger.Watch(zone->GetEntity(), AreaOf(*zone));
        // The widest zone sets the limit: widths of 100, 200 and 400 give 200 - 12 = 188. Starting
        // from 0 keeps it from going negative, which would break the clamp in OnUpdate.
        limitMoveX = std::max(limitMoveX, zone->Size().x / 2 - EndMargin);
    }
}

void LuckyArrow::OnStart()
{
    IsStop = false;
    originalSpeed = static_cast<float>(Remote().luckyArrowSpeed);
    Speed = isTutorial ? originalSpeed / TutorialSlowdown : originalSpeed;
}

void LuckyArrow::OnUpdate(float dt)
{
    if (IsStop)
        return;
    const float direction = IsMoveRight ? 1 : -1;
    // The tutorial starts from the centre each frame, so the arrow strays by one step at most. A
    // frame that finds the arrow at its limit only reverses the direction.
    float x = isTutorial ? 0 : rect.Position().x;
    if (x * direction < limitMoveX)
        x = std::clamp(x + direction * dt * Speed, -limitMoveX, limitMoveX);
    else
        IsMoveRight = !IsMoveRight;
    rect.SetPosition({x, rect.Position().y});
}

void LuckyArrow::OnZoneEnter(Entity& zone)
{
    if (std::ranges::count(luckyItems, &zone) == 0)
        luckyItems.push_back(&zone);
    SetLuckyType();
}

void LuckyArrow::OnZoneExit(Entity& zone)
{
    std::erase(luckyItems, &zone);
    SetLuckyType();
}

void LuckyArrow::SetLuckyType()
{
    const auto judge = [this](LuckyType verdict, Color color) {
        luckyType = verdict;
        arrowImg.SetColor(color);
    };
    if (luckyItems.size() == 3)
        judge(LuckyType::Perfect, ColorUtils::RedLucky);
    else if (luckyItems.size() == 2)
        judge(LuckyType::Normal, ColorUtils::OrangeLucky);
    else if (luckyItems.size() < 2)
        judge(LuckyType::Terrible, ColorUtils::YellowLucky);
}

void LuckyArrow::SetTutorial(bool isInTutorial)
{
    // A repeated call must do nothing: entering twice would save the slowed speed as the original,
    // so 200 would drop to 20 and then to 2.
    if (std::exchange(isTutorial, isInTutorial) == isInTutorial)
        return;
    if (isTutorial)
        originalSpeed = Speed;
    Speed = isTutorial ? originalSpeed / TutorialSlowdown : originalSpeed;
}

LuckyBar::LuckyBar(Entity& entity) : View(entity)
{
    Find<Text>("perfectTxt").SetText(FormatLuckyPercent(LuckyType::Perfect));
    for (Text* label : FindAll<Text>("terribleTxt"))
        label->SetText(FormatLuckyPercent(LuckyType::Terrible));
}

std::string FormatLuckyPercent(LuckyType luckyType)
{
    return fmt::format("{:+.0f}%", GameConfiguration::GetAttackLuckyPercent(luckyType));
}

} // namespace Pellmark
