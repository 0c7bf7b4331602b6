#pragma once

#include "platform/adverts/HouseAdverts.h"

#include <vector>

namespace Vantor::Platform {

/// How adverts end: by themselves after their time, closed early, failing to display, or never ready.
enum class AdvertOutcome { Watch, Skip, Fail, None };
constexpr auto EnumNames(AdvertOutcome)
{
    return std::array{"watch", "skip", "fail", "none"};
}

/// The house adverts, with a script in the place of the player and the network.
class ScriptedAdverts final : public HouseAdverts {
public:
    /// How long a skipped advert plays.
    static constexpr float SkipSeconds = 0.5f;

    void Load(const AdvertUnit& unit) override;
    bool IsReady(const AdvertUnit& unit) const override;
    void Show(const AdvertUnit& unit) override;

    AdvertOutcome outcome = AdvertOutcome::Watch;
    std::vector<AdvertUnit> loads;
    std::vector<AdvertUnit> shows;

private:
    void SkipIfPlaying(std::size_t show);
};

} // namespace Vantor::Platform
