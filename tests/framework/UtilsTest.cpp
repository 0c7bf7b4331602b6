/*
 * Pins the exact results of small helpers: time texts, calendar steps, shortened amounts, limited
 * arithmetic, seeded draws, JSON lists and the guide mask. Where a result depends on the clock or
 * the screen, the test sets that first. The random helpers draw from one shared generator, so how
 * many numbers each one takes matters as much as what it returns.
 */
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "framework/random/ListExtensions.h"
#include "framework/random/WeightedRandomizer.h"
#include "framework/tutorial/GuideMask.h"
#include "framework/utils/BigInteger.h"
#include "framework/utils/DeviceUtils.h"
#include "framework/utils/GameHelper.h"
#include "framework/utils/TimeUtils.h"
#include "support/PlatformTest.h"

namespace Vantor::Core::Runtime {
namespace {

using namespace std::chrono;
using NumberConverter::ToStringN0;
using UtilsTest = Platform::PlatformTest;

TEST_F(UtilsTest, CountdownTexts)
{
    // At most two units appear and empty ones are left out: 3601 skips the minutes, and 90061, a
    // day, an hour, a minute and a second, stops after the hour. The separator after days, hours
    // or minutes stays even if nothing follows.
    const std::pair<int, const char*> cases[] = {{-5, "0s"},     {0, "0s"},        {59, "59s"},      {60, "1m "},
                                                 {61, "1m 1s"},  {3600, "1h:"},    {3601, "1h:1s"},  {3661, "1h:1m"},
                                                 {86400, "1d:"}, {86401, "1d:1s"}, {86460, "1d:1m"}, {90061, "1d:1h"}};
    for (const auto& [length, text] : cases)
        EXPECT_EQ(TimeUtils::FormatTime(length), text);
}

TEST_F(UtilsTest, StampsAndTheCalendar)
{
    using namespace TimeUtils;
    // Seconds count from the start of 1 January 2015, so this Sunday is three whole days and ten
    // hours in. The 999 ms are cut, and the device offset must not show in the result.
    const LocalTime sunday = local_days(2015y / 1 / 4) + 10h;
    platform.clock.Set(sunday + 999ms);
    platform.clock.deviceOffset = 24h;
    EXPECT_EQ(NowInSeconds(), 3 * SecondsPerDay + 10 * SecondsPerHour);
    // The midnight meant is the one that ends today, hence four days rather than three.
    EXPECT_EQ(GetTodayMidnightTimeInSecond(), 4 * SecondsPerDay);
    EXPECT_EQ(ConvertToTimeInSecond(Jan1st2015 - 1h), 0u);

    // Weeks run from Monday here, so a Sunday belongs to the Monday six days before. The next
    // Sunday after a Sunday is a full week away, never the same day.
    EXPECT_EQ(GetThisWeekDay(sunday, Monday), sunday - days(6));
    EXPECT_EQ(NextDayOfWeek(sunday, Sunday), sunday + days(7));
    // Unlike the two results above, this one drops the time of day: 10 hours plus one day back to
    // Saturday's midnight.
    EXPECT_EQ(StartOfWeek(sunday, Saturday), sunday - 34h);
}

TEST_F(UtilsTest, AmountsAreCutNeverRounded)
{
    // Two decimals at most, cut toward zero: 1999 is 1.99 and not 2, and -0.999 becomes -0.99.
    // Trailing zeros disappear.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},          {999, "999"},         {1000, "1 K"},        {1999, "1.99 K"},          {12345, "12.34 K"},
        {100000, "100 K"}, {123456, "123.45 K"}, {1'200'000, "1.2 M"}, {999'999'999, "999.99 M"}, {-999, "-0.99 K"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(ToStringN0(amount), text);
    EXPECT_EQ(ToStringN0(UINT64_MAX), "18.44 BB");
    EXPECT_EQ(ToStringN0(100000, NumberLengthType::Medium), "100,000");
    EXPECT_EQ(ToStringN0(-123456, NumberLengthType::Long), "-123,456");
    // 1000 to the 6th is "BB", as above, so the 26 double letters cover the powers 5 to 30 and the
    // 31st is the first with three.
    EXPECT_EQ(ToStringN0(MathUtils::PowBigInt(1000, 5 + 26)), "1 AAA");
}

TEST_F(UtilsTest, ArithmeticStopsAtItsLimits)
{
    EXPECT_EQ(SaturatingAdd(UINT64_MAX - 1, 5), UINT64_MAX);
    EXPECT_EQ(SaturatingAdd(std::uint64_t{3}, -5), 0u);
    EXPECT_EQ(SaturatingSubtract(INT32_MIN, 1), INT32_MIN);
    EXPECT_EQ(SaturatingMultiply(INT64_MAX, -2), INT64_MIN);
    EXPECT_EQ(SaturatingCast<int>(UINT64_MAX), INT32_MAX);
    // One more than an int can hold. A plain cast of such a value, or of NaN, is undefined in C++,
    // so both need a check before converting.
    EXPECT_EQ(SaturatingCast<int>(2147483648.0f), INT32_MAX);
    EXPECT_EQ(SaturatingCast<std::uint64_t>(-1.5), 0u);
    EXPECT_EQ(SaturatingCast<int>(NAN), 0);
    // Halves go to the even neighbour: 2.5 down to 2, 3.5 up to 4.
    EXPECT_EQ(RoundHalfEven<int>(2.5f), 2);
    EXPECT_EQ(RoundHalfEven<int>(3.5), 4);
}

TEST_F(UtilsTest, ATabletIsBothSquarishAndLarge)
{
    // The first screen is large but too elongated, at 1.6 to 1. The others have the same shape and
    // a diagonal of 1280 pixels: about 7 inches at 183 dpi, but only 6 at 213.
    const std::pair<Screen, bool> cases[] = {
        {{1280, 800, 100}, false}, {{768, 1024, 183}, true}, {{768, 1024, 213}, false}};
    for (const auto& [screen, isTablet] : cases) {
        World::Use<Screen>() = screen;
        EXPECT_EQ(DeviceUtils::IsTablet(), isTablet) << screen.dpi;
    }
}

TEST_F(UtilsTest, WeightedDrawsFollowTheSharedSequence)
{
    Random twin(42);
    WeightedRandomizer<char> randomizer(3, 42);
    // The second 'A' replaces the weight 9 with 1, leaving a total of 4: a draw of 0 gives A and 1
    // to 3 give C. B, with no weight, never comes up.
    for (const auto& [value, weight] : {std::pair('A', 9), {'B', 0}, {'C', 3}, {'A', 1}})
        randomizer.AddOrUpdateValue(value, weight);
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(randomizer.GetRandom(), twin.Range(0, 4) == 0 ? 'A' : 'C');

    // An empty draw takes one number, shuffling one item none, and mixing one item two.
    randomizer.ClearElementList();
    EXPECT_EQ(randomizer.GetRandom(), '\0');
    std::vector one{1};
    Shuffle(one);
    GameHelper::MixElementList(one);
    for (int i = 0; i < 3; ++i)
        twin.Value();
    // Equal only if the helpers took exactly as many numbers as the twin has skipped.
    EXPECT_EQ(Random::Rules().Value(), twin.Value());
}

TEST_F(UtilsTest, ListsSurviveJson)
{
    const std::vector list{3, 1};
    EXPECT_EQ(GameHelper::ToJson(list), R"({"Items":[3,1]})");
    EXPECT_EQ(GameHelper::FromJson<int>(GameHelper::ToJson(list, true)), list);
    EXPECT_TRUE(GameHelper::FromJson<int>("").empty());
}

TEST_F(UtilsTest, TheGuideMaskLetsTouchesThroughOverItsTargetOnly)
{
    Entity& root = World::Use<Canvas>().CreateRoot("root", {}).GetEntity();
    Widget& button = root.CreateChild("button").Add<Widget>();
    button.SetSize({100, 50});
    button.SetPosition({200, -300});
    // Scaled to 200 by 100 around (200, -300), the button spans x from 100 to 300 and y from -350
    // to -250. The two points below lie one unit inside and one unit outside its right edge.
    button.SetScale(2);
    GuideMask& mask = root.CreateChild("mask").Add<GuideMask>();
    EXPECT_FALSE(mask.IsActive());

    mask.Play(&button);
    EXPECT_FALSE(mask.Catches({299, -251}));
    EXPECT_TRUE(mask.Catches({301, -251}));
    // With the area switched off the hole is empty, yet the mask catches nothing at the button's
    // centre. Playing without a target does catch there.
    mask.TargetArea().SetActive(false);
    EXPECT_EQ(mask.Hole(), Rect{});
    EXPECT_FALSE(mask.Catches({200, -300}));
    mask.Play(nullptr);
    EXPECT_TRUE(mask.Catches({200, -300}));
}

} // namespace
} // namespace Vantor::Core::Runtime
