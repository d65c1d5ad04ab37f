/// The command-line options of the tools that launch a headless game.
#pragma once

#include <CLI/CLI.hpp>

#include "tools/drive/HeadlessGame.h"

inline void addGameFlags(CLI::App& app, GameOptions& options) {
    app.add_option("--content", options.contentFolder, "Baked content (default: this build's)");
    app.add_option("--save", options.saveFolder, "Save folder (default: a fresh temporary one)");
    app.add_option("--lang", options.language, "Language (default: en)")
        ->check(CLI::IsMember({"en", "zh", "ja"}));
    app.add_option("--seed", options.seed, "Seed of the random source (default: 1)");
    app.add_option("--date-url", options.dateUrl, "Date service (default: the request fails)");
}
