/// `monkey`: plays the game at random, with no window, until something breaks.
#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>

#include "engine/core/Log.h"
#include "hosts/headless/TemporaryFolder.h"
#include "tools/drive/GameFlags.h"
#include "tools/monkey/Monkey.h"
#include "tools/monkey/Saves.h"

using namespace monkey;

namespace {

// The choices for one run: CLI11 writes the options straight into these fields, so a value set
// here is what an omitted option leaves behind.
struct Plan {
    Save save = Save::Fresh;
    int events = 10'000;
    bool counts = false;
    std::string picture;
};

// Each number is printed after its event returns and flushed by std::endl, so it survives a crash:
// if event 58 kills the process, the last line reads 57.
void countEvents(Device& device, int events) {
    for (int event = 1; event <= events; ++event) {
        doAnything(device);
        std::cout << event << std::endl;
    }
}

void run(const GameOptions& options, const Plan& plan) {
    Device device(options);
    // Counting returns before prepare, so plan.save has no effect in this mode, which is why
    // --count excludes --from.
    if (plan.counts) {
        return countEvents(device, plan.events);
    }
    prepare(device, plan.save);
    try {
        rampage(device, plan.events);
    } catch (const std::runtime_error&) {
        // The device is declared outside the try block, so it is still alive here to give the
        // screen at the failure.
        if (!plan.picture.empty()) {
            device.game().screenshot().writePng(plan.picture);
        }
        // Rethrowing lets main print the message and return EXIT_FAILURE; the report below is then
        // skipped.
        throw;
    }
    std::cout << device.sights.report();
}

}  // namespace

int main(int argc, char** argv) {
    const std::map<std::string, Save> saves = {
        {"fresh", Save::Fresh}, {"early", Save::Early}, {"late", Save::Late}};
    GameOptions options;
    options.patience = std::chrono::seconds(20);  // A late answer would change the whole run.
    Plan plan;
    CLI::App app("Plays Stormhollow at random until something breaks; see docs/testing.md.");
    addGameFlags(app, options);
    app.add_option("--from", plan.save, "The progress to begin with (default: fresh)")
        ->transform(CLI::CheckedTransformer(saves));
    app.add_option("--events", plan.events, "How many events (default: 10000)");
    app.add_option("--shot", plan.picture, "A PNG file for the screen on which it fails");
    app.add_flag("--count", plan.counts, "Check nothing, and print each event's number when done")
        ->excludes("--from");
    CLI11_PARSE(app, argc, argv);

    engine::setLogEnabled(false);
    try {
        // Declared outside the if so that the folder object outlives run, even when run throws; it
        // stays empty when the options already name a save folder.
        std::optional<TemporaryFolder> temporarySave;
        if (options.saveFolder.empty()) {
            options.saveFolder = temporarySave.emplace().path();
        }
        run(options, plan);
    } catch (const std::runtime_error& error) {
        std::cerr << "monkey: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
