/*
 * Checks which reminders are pending after the app goes to the background, at what times, and what
 * is tracked when one is opened. A controllable clock sets the moment of leaving, pausing fills
 * the platform's pending list and resuming empties it. Settings come from the shipped defaults
 * with remote configuration off.
 */
#include "framework/utils/TimeUtils.h"
#include "services/notifications/LocalNotification.h"
#include "services/tracking/TrackingManager.h"
#include "support/PlatformTest.h"

namespace Pellmark {
namespace {

using namespace std::chrono;
using namespace testing;

class RemindersTest : public Platform::PlatformTest {
protected:
    // A smaller `textCount` cuts the list, leaving the later notification types without a text;
    // the default gives each type its slot.
    void Start(std::size_t textCount = EnumCount<NotificationType>)
    {
        NotificationSettings settings = NotificationSettings::Load();
        settings.isUseRemoteConfig = false;
        settings.dataCollection[0].NotificationList.resize(textCount);
        Entity::Create("reminders").Add<LocalNotification>(settings);
        Step();
    }

    std::vector<Platform::Reminder> LeaveAt(minutes time)
    {
        platform.clock.Set(today + time);
        Platform::LifeCycle().Pause(Platform::PauseCause::Background);
        // The list is copied before resuming, since coming back clears it.
        std::vector<Platform::Reminder> scheduled = platform.reminders.pending;
        Platform::LifeCycle().Resume(Platform::PauseCause::Background);
        EXPECT_THAT(platform.reminders.pending, IsEmpty());
        return scheduled;
    }

    // Midnight of the starting day, taken before a test moves the clock; the expected times are
    // offsets from it.
    const local_days today = floor<days>(platform.clock.Now());
};

TEST_F(RemindersTest, NightTimesMoveToTheMorningAndTheFirstTwoKeepApart)
{
    Start();
    // The morning hour varies between draws, so one pass would prove little. Leaving at 22:30
    // keeps the half hour: if the first reminder falls at 8:30 the second is at 10:30, and if the
    // first is at 10:30 the second moves to 11:30.
    for (int draw = 0; draw < 20; ++draw) {
        const auto late = LeaveAt(22h + 30min);
        const auto gold = late.at(0).time - today - 24h;
        EXPECT_TRUE(gold >= 7h + 30min && gold <= 11h + 30min && gold % 1h == 30min);
        EXPECT_EQ(late.at(1).time - today - 24h, gold >= 10h ? 11h + 30min : 10h + 30min);

        const auto early = LeaveAt(3h + 15min).at(0).time - today;
        EXPECT_TRUE(early >= 7h + 15min && early <= 11h + 15min);
    }
    // One hour after 20:59 is not yet night, so the time stays unmoved.
    EXPECT_EQ(LeaveAt(20h + 59min).at(0).time, today + 21h + 59min);
}

TEST_F(RemindersTest, OnlyTheDaysAfterInstallThatAreStillAheadAreScheduled)
{
    const int installed = TimeUtils::GetCurrentTimeInSecond();
    platform.preferences.SetInt("ins_time", installed);
    platform.clock.Advance(1h);
    Start();
    EXPECT_THAT(LeaveAt(12h), SizeIs(8 + 14));

    // By noon of day six, six of the fourteen install reminders have passed. The eight others are
    // still there and come first, so index 8 is the next install reminder, at ten on day seven.
    const auto onDaySix = LeaveAt(days(6) + 12h);
    ASSERT_THAT(onDaySix, SizeIs(8 + 8));
    EXPECT_EQ(onDaySix[8].time, today + days(7) + 10h);
    EXPECT_EQ(onDaySix[8].title, "Pellmark");
    EXPECT_EQ(platform.preferences.GetInt("ins_time"), installed);
}

TEST_F(RemindersTest, AMissingTextSkipsItsReminderAloneAndAnOpenedOneIsTracked)
{
    Entity::Create("tracking").Add<TrackingManager>();
    Start(2);
    const auto scheduled = LeaveAt(12h);
    ASSERT_THAT(scheduled, SizeIs(2));
    EXPECT_THAT(log.TakeWarnings(), Contains("NO notification data for InActive1Day"));

    // The id is reported as text, not as a number.
    platform.reminders.opened(scheduled[1]);
    EXPECT_THAT(platform.analytics.events, ElementsAre(Platform::ReportedEvent{"local_noti_open", {{"noti_id", "2"}}}));
}

} // namespace
} // namespace Pellmark
