#include "engine/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantor::Engine {
namespace {

/// Keeps every line that reaches the log, and puts the log back as it was.
class LogTest : public testing::Test {
protected:
    LogTest()
    {
        Log::SetLevel(Log::Level::Info);
        Log::SetSink([this](Log::Level /*level*/, std::string_view line) { lines.emplace_back(line); });
    }

    ~LogTest() override
    {
        Log::SetSink({});
        Log::SetLevel(Log::Level::Info);
    }

    std::vector<std::string> lines;
};

TEST_F(LogTest, ColourMarkupIsTakenOutOfEveryLine)
{
    Log::Info("<color=cyan>{0} = {1}</color>", "level_data", 1);
    Log::Warning("<color=#FF8800>=>{}</color> and <color=gray>->done</color>", "Swordman");
    Log::Error("{}", "<color=red>");
    // Anything else that looks like a tag is the line's own.
    Log::Error("soldier level < 0");
    Log::Info("<color=>, <color=light blue>, <colour=red>, <b>bold</b>");
    EXPECT_THAT(lines, testing::ElementsAre("level_data = 1", "=>Swordman and ->done", "", "soldier level < 0",
                                            "<color=>, <color=light blue>, <colour=red>, <b>bold</b>"));
}

} // namespace
} // namespace Vantor::Engine
