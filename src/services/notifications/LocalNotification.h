#pragma once

#include "framework/singleton/Singleton.h"
#include "platform/Reminders.h"
#include "services/notifications/NotificationData.h"

#include <optional>
#include <vector>

namespace Pellmark {

/// The reminders' share of the data: data/reminders.json.
struct NotificationSettings {
    static NotificationSettings Load();

    /// Lets the remote configuration choose among the sets; otherwise the first is used.
    bool isUseRemoteConfig = true;
    /// Never empty.
    std::vector<NotificationData> dataCollection;
};

/// Schedules reminders to come back whenever the player leaves the game, and cancels them at the return.
class LocalNotification : public Singleton<LocalNotification> {
public:
    explicit LocalNotification(Entity& entity, NotificationSettings settings = NotificationSettings::Load());

    void SetAllNotification();
    static void ClearPendingNotification();
    static bool InitCheck();

private:
    using LocalTime = Platform::LocalTime;

    void Init() override;
    void OnStart() override;
    void OnUpdate(float dt) override;

    void OnRemoteConfigFetched();
    void OnApplicationPause(bool isPause);
    static void OnLocalNotiOpened(const Platform::Reminder& reminder);

    /// The reminder for about that time, moved into waking hours; nothing when the set has no text for it.
    std::optional<Platform::Reminder> CreateContent(NotificationType type, LocalTime trigger) const;
    /// Gives the time it was set for.
    LocalTime Schedule(NotificationType type, LocalTime trigger) const;
    void ScheduleAfterInstall(LocalTime now) const;

    const NotificationSettings settings;
    const NotificationData* notificationData = &settings.dataCollection.at(0);
    LocalTime installTime = Platform::Clock().DeviceNow();
    bool isIniitialized = false;
};

} // namespace Pellmark
