/*
 * Checks command-line parsing through a helper that builds the argument list a program would
 * receive. One test reads a full set of valid options back field by field. The other feeds in one
 * mistake at a time and expects a fatal error with a single-line message.
 */
#include "app/Options.h"

#include "engine/core/Errors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Pellmark {
namespace {

std::optional<Options> Parse(std::vector<const char*> arguments)
{
    // The program's name takes index 0, as in argv, so the options under test begin at index 1.
    arguments.insert(arguments.begin(), "pellmark");
    return ParseOptions(static_cast<int>(arguments.size()), arguments.data());
}

TEST(OptionsTest, ReadsEveryOption)
{
    // An empty result makes value() throw, which fails the test before any field is read.
    const Options options = Parse({"--save-dir", "my saves", "--remote", "https://a.example/v", "--size", "450x1050",
                                   "--platform", "editor"})
                                .value();
    EXPECT_EQ(options.saveFolder, "my saves");
    EXPECT_EQ(options.remote, "https://a.example/v");
    EXPECT_EQ(options.size, Vantor::Engine::PixelSize(450, 1050));
    EXPECT_EQ(options.platform, Vantor::Platform::PlatformKind::Editor);
}

TEST(OptionsTest, AMistakeIsOneLineThatNamesTheOption)
{
    // Each row must begin with the option at fault, since the check below looks for that first
    // element in the message.
    const std::vector<std::vector<const char*>> mistakes{{"--fast"},
                                                         {"--save-dir"},
                                                         {"--save-dir", ""},
                                                         {"--size", "540"},
                                                         {"--size", "0x0"},
                                                         {"--size", "540x960x2"},
                                                         {"--size", "99999999999x960"},
                                                         {"--platform", "toaster"},
                                                         {"--remote", "ftp://a.example/v"}};
    for (const std::vector<const char*>& mistake : mistakes) {
        const auto isClear = testing::AllOf(testing::HasSubstr(mistake[0]), testing::Not(testing::HasSubstr("\n")));
        // The lambda puts off the parsing until the matcher runs it, so the exception is caught
        // and examined there.
        EXPECT_THAT([&] { Parse(mistake); }, testing::ThrowsMessage<Vantor::Engine::FatalError>(isClear));
    }
}

} // namespace
} // namespace Pellmark
