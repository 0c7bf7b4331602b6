/*
 * Copies what the Inspector sees into a plain UiReport and writes that as JSON. Take holds names,
 * values and rectangles but no pointers to widgets, so a report can outlive the screen it
 * describes and does not follow later changes.
 */
#include "drive/UiReport.h"

#include "engine/assets/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Inspector.h"

#include <ostream>

namespace Pellmark {

using namespace Vantor::Engine;

namespace {

// Gives x, y, width and height. Corner and size are rounded separately, so an edge may be a pixel
// off: from 10.4 to 20.6 gives corner 10 and size 10, ending at 20.
Json RectToJson(const Rect& rect)
{
    const glm::ivec2 corner = glm::round(rect.min);
    const glm::ivec2 size = glm::round(rect.Size());
    return Json::Array({corner.x, corner.y, size.x, size.y});
}

} // namespace

UiReport UiReport::Take()
{
    UiReport report;
    for (const Inspector::PanelInfo& panel : Inspector::Panels())
        report.panels.push_back(panel.name);
    for (const Inspector::ButtonInfo& info : Inspector::Buttons()) {
        // The index is the Inspector's, not the place in this list, so it still fits Driver::Tap
        // when other buttons are left out.
        if (Inspector::IsReachable(*info.button))
            report.buttons.push_back({info.name, info.index, Inspector::PixelRect(*info.button)});
    }
    for (const Inspector::TextInfo& text : Inspector::Texts()) {
        report.texts[text.name].push_back(text.value);
        if (text.overflows)
            report.overflow.push_back(text.name);
    }
    report.blank = Inspector::BlankTexts();
    return report;
}

Json UiReport::ToJson() const
{
    std::vector<Json> buttonList;
    for (const Button& button : buttons)
        buttonList.push_back(
            Json::Object({{"name", button.name}, {"index", button.index}, {"rect", RectToJson(button.rect)}}));
    return Json::Object({{"panels", panels},
                         {"buttons", Json::Array(buttonList)},
                         {"texts", Json::Object({texts.begin(), texts.end()})},
                         {"overflow", overflow},
                         {"blank", blank}});
}

// Prints the rectangle unrounded, unlike ToJson.
void PrintTo(const UiReport::Button& button, std::ostream* out)
{
    const Vec2 size = button.rect.Size();
    *out << button.name << " " << button.index << " at " << button.rect.min.x << "," << button.rect.min.y << " ("
         << size.x << "x" << size.y << ")";
}

} // namespace Pellmark
