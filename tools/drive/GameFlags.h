/// The command-line options of the tools that launch a headless game.
#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>

#include "hosts/headless/HeadlessGame.h"

// The parser keeps references to the fields, so the options must live until the command line is
// parsed. An option left out keeps the value its field already had.
inline void addGameFlags(CLI::App& app, GameOptions& options) {
    app.add_option("--content", options.contentFolder, "Baked content (default: this build's)");
    app.add_option("--save", options.saveFolder, "Save folder (default: a fresh temporary one)");
    app.add_option("--lang", options.language, "Language (default: en)")
        ->check(CLI::IsMember({"en", "zh", "ja"}));
    app.add_option("--seed", options.seed, "Seed of the random source (default: 1)");
    app.add_option("--date-url", options.dateUrl, "Date service (default: the request fails)");
    app.add_option_function<std::string>(
        "--today",
        [&options](const std::string& text) {
            engine::CalendarDay day;
            char end = 0;
            // The extra %c catches anything after the day: "1-2-3" fills three fields and passes,
            // "1-2-3x" fills four and "1-2" only two, and both are refused.
            if (std::sscanf(text.c_str(), "%d-%d-%d%c", &day.year, &day.month, &day.day, &end) !=
                    3 ||
                day.month < 1 || day.month > 12 || day.day < 1 || day.day > 31) {
                throw CLI::ValidationError("--today", "wants a date as YYYY-MM-DD");
            }
            // Set only once the checks have passed.
            options.today = day;
        },
        "The device's date, as YYYY-MM-DD (default: the system clock's)");
}
