#pragma once

#include "support/PlayTest.h"

#include <cstdlib>
#include <filesystem>

namespace Pellmark {

/// A whole-game test of the army offers that can also leave pictures of their screens: with PELLMARK_SHOTS naming a
/// folder, Look draws the frame there, in the language that PELLMARK_LANGUAGE gives ("zh-TW"; English without it).
class ArmyOffersTest : public PlayTest {
protected:
    ArmyOffersTest()
    {
        if (const char* tag = std::getenv("PELLMARK_LANGUAGE"))
            options.language = Vantor::Platform::LanguageFromTag(tag);
    }

    void Look(const std::string& name)
    {
        EXPECT_THAT(Game().Ui().overflow, testing::IsEmpty()) << name;
        const char* folder = std::getenv("PELLMARK_SHOTS");
        if (!folder)
            return;
        const char* tag = std::getenv("PELLMARK_LANGUAGE");
        std::filesystem::create_directories(folder);
        Game().Shot(std::filesystem::path(folder) / (name + "_" + (tag ? tag : "en") + ".png"));
    }

    /// Closes the other pop-ups that come before it or over it, until that button stays tappable for two looks.
    void UntilOffered(std::string_view button, double seconds = 15)
    {
        const std::string panel(button.substr(0, button.find('.')));
        int looks = 0;
        for (double waited = 0; waited < seconds; waited += 0.25) {
            looks = Game().CanTap(button) ? looks + 1 : 0;
            if (looks == 2)
                return;
            if (looks == 0)
                DismissOneOtherThan(panel);
            Game().Wait(0.25);
        }
        Game().Until(button, 0.25);
    }

    void DismissOneOtherThan(const std::string& panel)
    {
        for (const char* word : {"Close", "NoThank", "Nothank", "Later", "Skip", "Cancel", "ClaimNormal", "Claim"}) {
            for (const UiReport::Button& other : Game().Ui().buttons) {
                if (!other.name.starts_with(panel + ".") &&
                    other.name.find(word, other.name.find('.')) != std::string::npos) {
                    Game().Tap(other.name, other.index);
                    return;
                }
            }
        }
    }

    /// The levels of all kinds and the castle, added up.
    static int TotalLevel();
};

} // namespace Pellmark
