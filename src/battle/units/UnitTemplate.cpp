/*
 * Reads the build of one kind of unit from its JSON record, with defaults for some of the fields.
 */
#include "battle/units/UnitTemplate.h"

namespace Pellmark {

UnitTemplate UnitTemplate::FromJson(const Json& json)
{
    // The fallback covers only an absent key. A value that is present still goes through
    // GetPositive.
    const auto positiveOr = [&json](std::string_view key, float fallback) {
        return json.Has(key) ? json[key].GetPositive<float>() : fallback;
    };
    return {.modelScale = positiveOr("modelScale", 1),
            .width = json["width"].GetPositive<float>(),
            .height = json["height"].GetPositive<float>(),
            .radius = json["radius"].GetPositive<float>(),
            .shadowRadius = json["shadowRadius"].GetPositive<float>(),
            .targetHeight = json["targetHeight"].GetPositive<float>(),
            .hpBarSize = json.GetOr("hpBarSize", Vec2(0.6f, 0.06f)),
            .moveAnimBaseSpeed = positiveOr("moveAnimBaseSpeed", 1),
            .projecttileType = json.GetOr("projecttileType", ProjectileType::Arrow),
            .fireTime = positiveOr("fireTime", 1)};
}

} // namespace Pellmark
