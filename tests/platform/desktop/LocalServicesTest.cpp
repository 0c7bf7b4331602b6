/*
 * Exercises the desktop services that keep their state in files, such as the clock's anchor, the
 * event journal, consent and reminders, and the helpers that turn names and paths into regions,
 * languages, times and addresses. Tests of stored state often build a new object over the same
 * file, as the next run of the program would, so that only what reached the disk counts.
 */
#include "platform/desktop/BootClock.h"
#include "platform/desktop/EventJournal.h"
#include "platform/desktop/FileReminders.h"
#include "platform/desktop/LocalReporting.h"
#include "platform/desktop/TimeZoneRegion.h"
#include "support/PlatformTest.h"
#include "support/TemporaryFolder.h"

namespace Vantor::Platform {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class LocalServicesTest : public PlatformTest {
protected:
    TemporaryFolder folder;
};

TEST_F(LocalServicesTest, TheSystemClockIsBelievedOnceForEachBoot)
{
    // Rounding to hours hides the short time between the two readings.
    const auto hoursAhead = [this] {
        const BootClock clock(folder / "anchor");
        return std::chrono::round<std::chrono::hours>(clock.DeviceNow() - clock.Now());
    };
    EXPECT_EQ(hoursAhead(), 0h);

    // An anchor that is earlier is what a run finds after the system clock has been put forward.
    std::string boot;
    std::int64_t moment = 0;
    // The file holds the name of the boot and a moment in milliseconds.
    std::ifstream(folder / "anchor") >> boot >> moment;
    const std::int64_t earlier = moment - std::chrono::milliseconds(5h).count();
    folder.Write("anchor", fmt::format("{} {}", boot, earlier));
    // The anchor was moved back five hours, so the clock should now trail the system's by about
    // that much; the bound leaves a margin.
    EXPECT_GE(hoursAhead(), 4h);

    // Another boot, a moment at the very end of the 64-bit range and a missing moment: with each,
    // the clock must fall back to the system's time.
    for (const std::string& unusable : {fmt::format("another-boot {}", earlier), boot + " 9223372036854775807", boot}) {
        folder.Write("anchor", unusable);
        EXPECT_EQ(hoursAhead(), 0h) << unusable;
    }
}

TEST_F(LocalServicesTest, EventsAreJsonLinesInAFileThatStopsGrowing)
{
    LocalAnalytics analytics(std::make_shared<EventJournal>(folder / "events", 1000));
    analytics.LogEvent("two\nlines", std::array{EventParameter{"wave", 3}, EventParameter{"map", "snow"}});
    analytics.SetCollectionEnabled(false);
    analytics.LogEvent("unwanted", {});
    // The line break in the name stays escaped, so an event always takes one line. The exact match
    // also shows that nothing was written while collection was off.
    EXPECT_EQ(folder.Read("events"), R"({"time":"2026-03-02T10:00:00","service":"analytics","event":"two\nlines",)"
                                     R"("params":{"wave":3,"map":"snow"}})"
                                     "\n");

    analytics.SetCollectionEnabled(true);
    // At 70 bytes or more each, these events far exceed both files. The newest must be kept, so
    // older ones are dropped.
    for (int i = 0; i < 100; ++i)
        analytics.LogEvent(fmt::format("event_{}", i), {});
    EXPECT_THAT(folder.Read("events"), HasSubstr("event_99"));
    EXPECT_LE(folder.Read("events").size() + folder.Read("events.old").size(), 2000U);
}

TEST_F(LocalServicesTest, ConsentAndRemindersAreKeptBesideTheSave)
{
    const auto journal = std::make_shared<EventJournal>(folder / "events");
    // Each line uses its own object, so the consent can only have come from the file.
    EXPECT_FALSE(LocalAttribution(journal, folder / "consent").IsConsentGranted());
    LocalAttribution(journal, folder / "consent").GrantConsent();
    EXPECT_TRUE(LocalAttribution(journal, folder / "consent").IsConsentGranted());

    FileReminders(folder / "reminders").Schedule({Clock().Now() + 1h, "Title", "Body", {{"kind", 4}}});
    EXPECT_EQ(folder.Read("reminders"),
              R"([{"time":"2026-03-02T11:00:00","title":"Title","body":"Body","userValues":{"kind":4}}])"
              "\n");
    FileReminders(folder / "reminders").CancelAll();
    // Cancelling leaves an empty list in the file.
    EXPECT_EQ(folder.Read("reminders"), "[]\n");
}

TEST_F(LocalServicesTest, OnlyWebAddressesAreOpened)
{
    // The scheme at the start decides; a web address inside another scheme doesn't count.
    for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:go('http://a')", "https://a.example/"})
        Device().OpenUrl(url);
    EXPECT_THAT(platform.device.openedUrls, testing::ElementsAre("https://a.example/"));
}

TEST_F(LocalServicesTest, AShippedPageOpensByItsFileAddress)
{
    Device().OpenLocalPage("/opt/my games/pellmark/隱私.html");
    // The dots are resolved to `/a/c` first. `#`, `?` and `%` must be escaped, or the browser
    // would read them as a fragment, a query or an escape.
    Device().OpenLocalPage("/a/./b/../c#?%.html");
    EXPECT_THAT(
        platform.device.openedUrls,
        testing::ElementsAre("file:///opt/my%20games/pellmark/%E9%9A%B1%E7%A7%81.html", "file:///a/c%23%3F%25.html"));
    EXPECT_EQ(FileUrl("assets"), FileUrl(std::filesystem::current_path() / "assets"));
}

TEST(LocaleTest, RegionLanguageAndTimeAreReadFromTheirNames)
{
    // Only the part after `zoneinfo/` or a leading colon names the zone. The region isn't the
    // continent: the Canaries count as EEA, Zurich doesn't, and UTC names no place.
    EXPECT_EQ(EeaStatusOfZone("../usr/share/zoneinfo/Europe/Oslo"), EeaStatus::InEea);
    EXPECT_EQ(EeaStatusOfZone(":Atlantic/Canary"), EeaStatus::InEea);
    EXPECT_EQ(EeaStatusOfZone("Europe/Zurich"), EeaStatus::NotInEea);
    EXPECT_EQ(EeaStatusOfZone("/usr/share/zoneinfo/Etc/UTC"), EeaStatus::Unknown);

    // For Chinese the region hints at the script, but a script that is given outright wins over
    // it. With another language the region changes nothing.
    EXPECT_EQ(LanguageFromTag("zh_TW.UTF-8"), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(LanguageFromTag("zh-Hans-HK"), SystemLanguage::ChineseSimplified);
    EXPECT_EQ(LanguageFromTag("en_HK"), SystemLanguage::English);

    EXPECT_EQ(ParseLocalTime("2026-03-02T10:00:00"), ScriptedClock::DefaultStart);
    // The date must exist and the text must match to its last character, so a trailing Z is
    // refused too.
    for (const char* wrong : {"", "2026-02-30T10:00:00", "2026-03-02", "2026-03-02T10:00:00Z"})
        EXPECT_FALSE(ParseLocalTime(wrong)) << wrong;
}

} // namespace
} // namespace Vantor::Platform
