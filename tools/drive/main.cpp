/// `drive`: plays the game with no window, by commands on standard input.

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>

#include "tools/drive/Driver.h"
#include "tools/drive/HeadlessGame.h"
#include "tools/headless/TemporaryFolder.h"

int main(int argc, char** argv) {
    GameOptions options;
    CLI::App app(
        "Runs Stormhollow with no window, on simulated time. Each line of standard input "
        "is a command and is answered by a line of JSON; see docs/driver.md.");
    app.add_option("--content", options.contentFolder, "Baked content (default: this build's)");
    app.add_option("--save", options.saveFolder, "Save folder (default: a fresh temporary one)");
    app.add_option("--lang", options.language, "Language (default: en)")
        ->check(CLI::IsMember({"en", "zh", "ja"}));
    app.add_option("--seed", options.seed, "Seed of the random source (default: 1)");
    app.add_option("--date-url", options.dateUrl, "Date service (default: the request fails)");
    CLI11_PARSE(app, argc, argv);

    try {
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
