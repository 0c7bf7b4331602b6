#pragma once

#include "engine/assets/Json.h"
#include "shell/core/Prelude.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Pellmark {

enum class NotificationType : std::uint8_t {
    EnoughGold,
    InActive12h,
    InActive1Day,
    InActive2Day,
    InActive3Day,
    InActive7Day,
    InActive14Day,
    InActive30Day,
    AfterInstall1Day,
    AfterInstall2Day,
    AfterInstall3Day,
    AfterInstall4Day,
    AfterInstall5PlusDay,
};

constexpr auto EnumNames(NotificationType)
{
    return std::array{"EnoughGold",          "InActive12h",      "InActive1Day",     "InActive2Day",
                      "InActive3Day",        "InActive7Day",     "InActive14Day",    "InActive30Day",
                      "AfterInstall1Day",    "AfterInstall2Day", "AfterInstall3Day", "AfterInstall4Day",
                      "AfterInstall5PlusDay"};
}

/// The words of one reminder.
struct NotificationInfo {
    static NotificationInfo FromJson(const Json& json);

    /// Reported when the reminder opens the game.
    int Id = 0;
    /// The title; empty means the game's name.
    std::string Iitle;
    /// The text key of the body.
    std::string Message;
};

/// One set of reminder texts.
struct NotificationData {
    static NotificationData FromJson(const Json& json);

    /// Null when the list is too short for the type.
    const NotificationInfo* GetNotificationInfo(NotificationType type) const;

    /// In the order of NotificationType.
    std::vector<NotificationInfo> NotificationList;
};

} // namespace Pellmark
