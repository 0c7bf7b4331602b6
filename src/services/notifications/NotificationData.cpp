/*
 * Reads sets of reminder texts from JSON and finds the text for a type, using the type's position
 * in the enum as the index into the list.
 */
#include "services/notifications/NotificationData.h"

#include "engine/assets/Localization.h"
#include "engine/scene/World.h"

namespace Pellmark {

NotificationInfo NotificationInfo::FromJson(const Json& json)
{
    NotificationInfo info{json["Id"].Get<int>(), json.GetOr<std::string>("Iitle", ""),
                          json["Message"].Get<std::string>()};
    json["Message"].Expect(World::Use<Localization>().Has(info.Message), "a text key");
    return info;
}

NotificationData NotificationData::FromJson(const Json& json)
{
    return {json["NotificationList"].Get<std::vector<NotificationInfo>>()};
}

const NotificationInfo* NotificationData::GetNotificationInfo(NotificationType type) const
{
    // With two entries, InActive12h (index 1) gets the second and InActive1Day (index 2) gets
    // null.
    return IndexOf(type) < NotificationList.size() ? &NotificationList[IndexOf(type)] : nullptr;
}

} // namespace Pellmark
