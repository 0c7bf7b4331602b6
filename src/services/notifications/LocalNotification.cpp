/*
 * Plans reminders for a player who is away. Each pause schedules a full set, and each return
 * cancels what is pending, so a reminder appears only if the absence lasts long enough. The texts
 * come from the chosen notification data, every trigger time passes through GetGoodTimeForNoti,
 * and a type without a text is left out. Cancelling has to wait until the reminder service is
 * initialised, which OnUpdate watches for.
 */
#include "services/notifications/LocalNotification.h"

#include "engine/assets/Localization.h"
#include "engine/core/Random.h"
#include "framework/utils/TimeUtils.h"
#include "platform/Device.h"
#include "platform/LifeCycle.h"
#include "platform/Preferences.h"
#include "services/tracking/TrackingManager.h"
#include "shell/data/RemoteConfigManager.h"
#include "shell/data/TableReading.h"
#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/Saved.h"

namespace Pellmark {

using Platform::LocalTime;
using Platform::Reminder;
using Platform::Reminders;
using PlayerPrefParameter::INSTALL_TIME;
using std::chrono::days;
using std::chrono::hours;

namespace {

constexpr const char* IdUserValue = "notiType";
constexpr int LastDayAfterInstall = 14;

constexpr std::pair<NotificationType, days> InactiveReminders[] = {
    {NotificationType::InActive1Day, days(1)},   {NotificationType::InActive2Day, days(2)},
    {NotificationType::InActive3Day, days(3)},   {NotificationType::InActive7Day, days(7)},
    {NotificationType::InActive14Day, days(14)}, {NotificationType::InActive30Day, days(30)},
};

/// A time of night moves on to some hour of the morning, at the same minute.
LocalTime GetGoodTimeForNoti(LocalTime trigger)
{
    // The time since midnight in whole hours. 21:59 counts as 21 and is kept, while 22:00 is
    // moved.
    const hours hour = std::chrono::floor<hours>(trigger) - std::chrono::floor<days>(trigger);
    if (hour >= hours(8) && hour <= hours(21))
        return trigger;
    // Taking off the hour and adding a new one keeps the minutes. If 9 is drawn, 23:20 becomes
    // 09:20 of the same day, which is already past, so the next line moves it to tomorrow; 03:20
    // becomes 09:20 and stays on its day.
    const LocalTime morning = trigger - hour + hours(Random::Rules().Range(7, 12));
    return morning < trigger ? morning + days(1) : morning;
}

NotificationType AfterInstallType(int day)
{
    // Counts on the types for the first days having consecutive values. Day 3 gives the value two
    // after the first; day 9 would run past the end and is held at AfterInstall5PlusDay.
    const int own = static_cast<int>(NotificationType::AfterInstall1Day) + day - 1;
    return std::min(static_cast<NotificationType>(own), NotificationType::AfterInstall5PlusDay);
}

} // namespace

NotificationSettings NotificationSettings::Load()
{
    const Json json = Json::Load("data/reminders.json");
    return {json["isUseRemoteConfig"].Get<bool>(), LoadTables<NotificationData>(json["dataCollection"])};
}

LocalNotification::LocalNotification(Entity& entity, NotificationSettings settings)
    : Singleton(entity, Persistence::AcrossScenes), settings(std::move(settings))
{
}

void LocalNotification::Init()
{
    // Reminders left from the last run are cancelled now if the service is ready; otherwise
    // OnUpdate does it once initialisation is done.
    if (Reminders().IsInitialised())
        ClearPendingNotification();
    else
        Reminders().Initialise();
    Reminders().opened.Add(this, &OnLocalNotiOpened);
    Platform::LifeCycle().paused.Add(this, &LocalNotification::OnApplicationPause);
}

void LocalNotification::OnStart()
{
    if (settings.isUseRemoteConfig) {
        // Applies the configuration at hand first, as the event comes only with a later fetch.
        OnRemoteConfigFetched();
        EventManager::Instance().AddListener<RemoteConfigFetched>(this, &LocalNotification::OnRemoteConfigFetched);
    }
    // A first run has no stored time, so the present moment is saved for the runs to come.
    if (Platform::Preferences().Has(INSTALL_TIME))
        installTime = TimeUtils::ConvertToDateTime(Saved::TimeStamp(INSTALL_TIME));
    else
        Saved::SetInt(INSTALL_TIME, TimeUtils::GetCurrentTimeInSecond());
}

void LocalNotification::OnUpdate(float /*dt*/)
{
    // The flag makes this happen once, and it also lets OnApplicationPause cancel from then on.
    if (!isIniitialized && Reminders().IsInitialised()) {
        isIniitialized = true;
        ClearPendingNotification();
    }
}

void LocalNotification::OnRemoteConfigFetched()
{
    const int number = Remote().notificationType;
    // The configured number counts from 1, so 2 picks the entry at index 1. A number out of range
    // leaves the current choice as it was. The pointer leads into `settings.dataCollection`, which
    // must not be resized while it is in use.
    if (number >= 1 && number <= std::ssize(settings.dataCollection))
        notificationData = &settings.dataCollection[static_cast<std::size_t>(number - 1)];
    else
        Log::Warning("There is no set of reminder texts numbered {}", number);
}

void LocalNotification::OnApplicationPause(bool isPause)
{
    if (isPause)
        SetAllNotification();
    else if (isIniitialized)
        ClearPendingNotification();
}

void LocalNotification::OnLocalNotiOpened(const Reminder& reminder)
{
    const auto id = reminder.userValues.find(IdUserValue);
    // A reminder that carries no id is tracked as 0.
    TrackingManager::TrackEvent(
        TrackingEvent::Event_Open_By_Local_Notification,
        {{TrackingParameter::Notification_Id, std::to_string(id != reminder.userValues.end() ? id->second : 0)}});
}

void LocalNotification::SetAllNotification()
{
    const LocalTime now = Platform::Clock().DeviceNow();
    const LocalTime goldTime = Schedule(NotificationType::EnoughGold, now + hours(1));

    // Leaving at 21:10 puts the gold reminder at 22:10, which moves to 09:10 if 9 is drawn. The
    // twelve-hour one falls at 09:10 too, so it is pushed to 10:10.
    if (std::optional<Reminder> reminder = CreateContent(NotificationType::InActive12h, now + hours(12))) {
        // After a night, both may land in the same morning.
        if (reminder->time - goldTime < hours(1))
            reminder->time += hours(1);
        Reminders().Schedule(std::move(*reminder));
    }
    for (const auto& [type, absence] : InactiveReminders)
        Schedule(type, now + absence);
    ScheduleAfterInstall(now);
}

void LocalNotification::ScheduleAfterInstall(LocalTime now) const
{
    // Whole days, rounded down. At 3 days and 5 hours after the install this is 3, so days 4 to 14
    // are scheduled and day 3, already past, is not.
    const days sinceInstall = std::chrono::duration_cast<days>(now - installTime);
    for (int day = 1; day <= LastDayAfterInstall; ++day) {
        if (sinceInstall < days(day))
            Schedule(AfterInstallType(day), installTime + days(day));
    }
}

// Returns the time really used, which may differ from the one asked for. Without a text nothing is
// scheduled and the trigger comes back unchanged, so SetAllNotification can still compare against
// it.
LocalTime LocalNotification::Schedule(NotificationType type, LocalTime trigger) const
{
    const std::optional<Reminder> reminder = CreateContent(type, trigger);
    if (!reminder)
        return trigger;
    Reminders().Schedule(*reminder);
    return reminder->time;
}

std::optional<Reminder> LocalNotification::CreateContent(NotificationType type, LocalTime trigger) const
{
    const NotificationInfo* const info = notificationData->GetNotificationInfo(type);
    if (!info) {
        Log::Warning("NO notification data for {0}", NameOf(type));
        return std::nullopt;
    }
    // An empty title falls back to the game's display name. The message is a key for Localize,
    // while the title is used as it stands.
    return Reminder{.time = GetGoodTimeForNoti(trigger),
                    .title = info->Iitle.empty() ? Platform::Device().Build().displayName : info->Iitle,
                    .body = Localize(info->Message),
                    .userValues = {{IdUserValue, info->Id}}};
}

void LocalNotification::ClearPendingNotification()
{
    Reminders().CancelAll();
}

bool LocalNotification::InitCheck()
{
    if (!Reminders().IsInitialised())
        Log::Info("Alert - Please initialize first.");
    return Reminders().IsInitialised();
}

} // namespace Pellmark
