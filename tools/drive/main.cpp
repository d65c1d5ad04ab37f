/// `drive`: plays the game with no window, by commands on standard input.

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>

#include "hosts/headless/HeadlessGame.h"
#include "hosts/headless/TemporaryFolder.h"
#include "tools/drive/Driver.h"
#include "tools/drive/GameFlags.h"

int main(int argc, char** argv) {
    GameOptions options;
    CLI::App app(
        "Runs Stormhollow with no window, on simulated time. Each line of standard input "
        "is a command and is answered by a line of JSON; see docs/driver.md.");
    addGameFlags(app, options);
    // On a bad flag or a request for help this macro prints the message and returns from main, so
    // nothing below runs.
    CLI11_PARSE(app, argc, argv);

    try {
        // Declared outside the `if` and before the game, because locals are destroyed in reverse
        // order: the game goes first, and its save folder object outlives it.
        std::optional<TemporaryFolder> temporarySave;
        if (options.saveFolder.empty()) {
            options.saveFolder = temporarySave.emplace().path();
        }
        HeadlessGame game(options);
        serve(game, std::cin, std::cout);
    } catch (const std::runtime_error& error) {
        std::cerr << "drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
