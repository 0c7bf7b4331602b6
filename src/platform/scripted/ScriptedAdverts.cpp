/*
 * Notes each load and show, then lets `outcome` decide whether the house advert runs, is cut short
 * or reports a failure.
 */
#include "platform/scripted/ScriptedAdverts.h"

#include "platform/Later.h"

namespace Vantor::Platform {

void ScriptedAdverts::Load(const AdvertUnit& unit)
{
    loads.push_back(unit);
    if (outcome != AdvertOutcome::None) {
        HouseAdverts::Load(unit);
        return;
    }
    // A change of outcome then takes effect at once, without waiting for the game to try again.
    isLoaded[unit.format] = true;
    Later({this, [this, format = unit.format] { failedToLoad(format); }});
}

bool ScriptedAdverts::IsReady(const AdvertUnit& unit) const
{
    // Under None a unit is still marked as loaded, so the outcome has to be tested here as well.
    return outcome != AdvertOutcome::None && HouseAdverts::IsReady(unit);
}

void ScriptedAdverts::Show(const AdvertUnit& unit)
{
    shows.push_back(unit);
    if (outcome == AdvertOutcome::Fail) {
        Later({this, [this, format = unit.format] { failedToDisplay(format); }});
        return;
    }
    HouseAdverts::Show(unit);
    // The count of shows identifies this one. If a second show starts before the timer ends, the
    // first timer compares 1 with 2 and leaves the new advert alone.
    if (outcome == AdvertOutcome::Skip)
        AfterRealSeconds(SkipSeconds, {this, [this, show = shows.size()] { SkipIfPlaying(show); }});
}

void ScriptedAdverts::SkipIfPlaying(std::size_t show)
{
    if (show == shows.size())
        Skip();
}

} // namespace Vantor::Platform
