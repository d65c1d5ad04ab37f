/// `stormhollow`: the game on the desktop.

#include <CLI/CLI.hpp>
#include <iostream>

#include "hosts/desktop/DesktopGame.h"

int main(int argc, char** argv) {
    // The options write straight into these settings, so whatever the player leaves out keeps its
    // default.
    Settings settings = defaultSettings();
    CLI::App app(
        "Stormhollow, a puzzle role-playing game. Drag with the mouse to link tiles; "
        "Escape goes back.");
    app.set_version_flag("--version", "Stormhollow " STORMHOLLOW_VERSION);
    app.add_option("--lang", settings.language, "Language (default: the locale's)")
        ->check(CLI::IsMember({"en", "zh", "ja"}));
    app.add_option("--save", settings.saveFolder, "Save folder")->capture_default_str();
    app.add_option("--content", settings.contentFolder, "Baked content")->capture_default_str();
    app.add_option("--date-url", settings.dateUrl, "Date service (default: the local clock)");
    // Returns from main() for --help, --version or a bad argument, before anything is opened.
    CLI11_PARSE(app, argc, argv);

    try {
        playOnDesktop(settings);
    } catch (const std::runtime_error& error) {
        std::cerr << "stormhollow: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
