#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Entity.h"
#include "engine/scene/World.h"
#include "support/Printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace Vantor::Engine {

/// Collects warnings and errors for as long as it lives. An error that nobody took fails the test.
class LogCapture {
public:
    LogCapture()
    {
        Log::SetLevel(Log::Level::Warning);
        Log::SetSink([this](Log::Level level, std::string_view line) {
            (level == Log::Level::Error ? errors : warnings).emplace_back(line);
        });
    }

    ~LogCapture()
    {
        Log::SetSink({});
        EXPECT_THAT(errors, testing::IsEmpty());
    }

    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(warnings, {}); }

private:
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

/// An empty world to step by hand.
class WorldTest : public testing::Test {
protected:
    void Step(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            world.Step();
    }

    void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds / GameTime::FixedStep))); }

    LogCapture log;
    World world;
};

} // namespace Vantor::Engine
