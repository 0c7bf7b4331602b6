/*
 * Parses the options, plays the game and turns the outcome into an exit code.
 */
#include "app/MainLoop.h"
#include "app/Options.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char** argv)
{
    try {
        const std::optional<Pellmark::Options> options = Pellmark::ParseOptions(argc, argv);
        // No options means that help or the version was printed, which counts as success.
        return !options || Pellmark::RunInWindow(*options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "pellmark: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
