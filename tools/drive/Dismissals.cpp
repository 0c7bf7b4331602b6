#include "drive/Dismissals.h"

#include <array>

namespace Pellmark {

namespace {

constexpr std::string_view FightButton = "MainBottomUIPanel.OnFightClick";
constexpr int MostRounds = 200;
constexpr double LookInterval = 0.25;

/// How the handlers that turn a pop-up down are named, the most harmless first. None of them plays a video.
constexpr std::array Dismissals{"Close",  "NoThank",     "Nothank", "Later",    "Skip",
                                "Cancel", "ClaimNormal", "Claim",   "Continue", ".Click"};

const UiReport::Button* FindDismissal(const UiReport& ui)
{
    for (const char* word : Dismissals) {
        for (const UiReport::Button& button : ui.buttons) {
            if (button.name.find(word, button.name.find('.')) != std::string::npos)
                return &button;
        }
    }
    return nullptr;
}

} // namespace

std::vector<std::string> DismissPopups(Driver& game)
{
    std::vector<std::string> dismissed;
    // One pop-up may follow another after a moment, so the screen has to stay clear for two looks.
    for (int round = 0, clearLooks = 0; round < MostRounds; ++round) {
        clearLooks = game.CanTap(FightButton) ? clearLooks + 1 : 0;
        if (clearLooks == 2)
            return dismissed;
        const UiReport ui = game.Ui();
        if (const UiReport::Button* button = clearLooks == 0 ? FindDismissal(ui) : nullptr) {
            const std::string panel = button->name.substr(0, button->name.find('.'));
            if (dismissed.empty() || dismissed.back() != panel)
                dismissed.push_back(panel);
            game.Tap(button->name, button->index);
        }
        game.Wait(LookInterval);
    }
    throw DriveError("found no way back to the home screen from " + game.Ui().ToJson().Dump());
}

} // namespace Pellmark
