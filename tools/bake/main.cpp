/// The content baker's command line. See docs/content.md.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tools/bake/Modules.h"
#include "tools/bake/core/ContactSheet.h"
#include "tools/bake/core/Files.h"
#include "tools/bake/core/ImageFormats.h"
#include "tools/bake/core/Oven.h"

namespace {

// The initial values double as the command line's defaults. An empty `contactFile` means that
// content is baked.
struct Options {
    std::string sources = "content";
    std::string out = "build/release/content";
    std::string contactFile;
    std::vector<std::string> filters;
    bake::ContactSheetLayout layout;
};

// Leaves the `out` folder out of it: the pictures come straight from the plan and no job is run.
void writeContactSheet(bake::Plan& plan, const Options& options) {
    const auto pictures = bake::selectPictures(plan.pictures(), options.filters);
    const bake::Image sheet = bake::drawContactSheet(pictures, options.layout, plan.errors());
    bake::writeFile(options.contactFile, bake::encodePng(sheet));
    fmt::print("{}: {} pictures, {} x {}\n", options.contactFile, pictures.size(), sheet.width,
               sheet.height);
}

void bakeContent(bake::Plan& plan, const Options& options) {
    const bake::BakeSummary summary = bake::runJobs(plan.jobs(), options.out, plan.errors());
    fmt::print("content: {} baked, {} up to date, {} removed\n", summary.baked, summary.upToDate,
               summary.removed);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Bakes Stormhollow's content sources into the files that the game reads.");
    app.add_option("--sources", options.sources, "The folder of sources")
        ->capture_default_str()
        ->check(CLI::ExistingDirectory);
    app.add_option("--out", options.out, "The folder to bake into")->capture_default_str();
    auto* contact = app.add_option("--contact", options.contactFile,
                                   "Draw a contact sheet into this PNG file instead of baking");
    // Filters only make sense for a contact sheet, so giving them without `--contact` is a usage
    // error.
    app.add_option("filters", options.filters,
                   "Show only pictures whose name, sheet or source file holds one of these (* and "
                   "? are wildcards)")
        ->needs(contact);
    app.add_option("--zoom", options.layout.zoom, "The contact sheet's magnification")
        ->check(CLI::Range(0.05, 16.0));
    app.add_option("--width", options.layout.width, "The contact sheet's width in pixels")
        ->check(CLI::Range(64, 8192));
    // Returns from `main` on a bad argument and after `--help`, so the plan is never built from
    // half-read options.
    CLI11_PARSE(app, argc, argv);

    bake::Plan plan(options.sources);
    bake::planEverything(plan);
    // Runs even if planning has reported errors, so whatever could be planned is still baked or
    // drawn.
    plan.errors().attempt([&] {
        if (options.contactFile.empty()) {
            bakeContent(plan, options);
        } else {
            writeContactSheet(plan, options);
        }
    });

    // Read last, so that the list covers planning as well as baking or drawing.
    const std::vector<std::string> errors = plan.errors().messages();
    for (const std::string& message : errors) {
        fmt::print(stderr, "{}\n", message);
    }
    // A single message is enough for exit code 1, even if other files were baked, so that a
    // calling build notices.
    return errors.empty() ? 0 : 1;
}
