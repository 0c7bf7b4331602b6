/*
 * Turns the command line into calls of the sheet and portrait writers. Options fill one Order, or
 * set the assets folder, and the callback of each subcommand then does the work while the line is
 * being parsed. Errors thrown on the way end up in main, which prints them and returns 1.
 */
#include "ContactSheets.h"
#include "Portraits.h"
#include "engine/assets/Assets.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <array>

namespace {

using namespace Pellmark::Sheets;
namespace Assets = Vantor::Engine::Assets;

struct Command {
    const char* name;
    const char* description;
    void (*write)(const Order&);
};

constexpr std::array<Command, 6> SheetCommands{{
    {"soldiers", "Every kind and tier in both teams, and from behind", WriteSoldierSheets},
    {"clips", "A sheet for each soldier, with a row of frames for each clip", WriteClipSheets},
    {"maps", "Home and every map, with castles and soldiers, from the game's cameras", WriteMapSheets},
    {"effects", "A row of frames for each effect in the order of their names; trails and lines", WriteEffectSheets},
    {"props", "Castles and ruins, turrets, chests, projectiles, the super boss's colours, hats and crowns",
     WritePropSheets},
    {"sprites", "A sheet for each folder of sprites", WriteSpriteSheets},
}};

int Run(int argc, char** argv)
{
    CLI::App app("Renders contact sheets and card portraits with the game's own renderer.", "pellmark-sheets");
    // At least one subcommand is required, and several may be given in one run. Fallthrough lets
    // the shared options stand after a subcommand's name as well as before it.
    app.require_subcommand()->fallthrough();

    Order order;
    app.add_option_function<std::string>("--assets", Assets::SetRoot, "Another assets folder")
        ->check(CLI::ExistingDirectory);
    app.add_option("--out", order.folder, "The folder for the sheets")->default_str(order.folder);
    app.add_option("--only", order.only, "Only the things whose names hold this text");

    for (const Command& command : SheetCommands) {
        // CLI11 runs this after the options are read, so the order is captured by reference to see
        // their final values; a copy would hold the defaults.
        app.add_subcommand(command.name, command.description)->callback([&order, command] {
            std::filesystem::create_directories(order.folder);
            command.write(order);
        });
    }
    app.add_subcommand("portraits", "Rewrites sprites/portraits in the assets folder")->callback([] {
        const std::filesystem::path folder = Assets::Path("sprites/portraits");
        std::filesystem::create_directories(folder);
        WritePortraits(folder);
    });

    // On a parsing error or a request for help this macro prints the message and returns CLI11's
    // exit code from Run.
    CLI11_PARSE(app, argc, argv);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "pellmark-sheets: {}\n", error.what());
        return 1;
    }
}
