/// `campaign`: has the bot play the game from an empty save, and reports how it fared.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <map>

#include "Classes/comm/Achievements.h"
#include "engine/core/Log.h"
#include "hosts/headless/TemporaryFolder.h"
#include "tools/bot/Campaign.h"

namespace {

using namespace bot;

void printFights(const Chronicle& chronicle) {
    // Indexed by the fight's difficulty, so the words must keep the order of its values.
    constexpr std::array kDifficulties = {"easy", "hard", "hell"};
    for (const Fight& fight : chronicle.fights) {
        // This is worked out for dungeon fights too, although their line then says "dungeon"
        // instead. Their difficulty must therefore also lie within the table, unless they are
        // replays.
        const char* kind = fight.isReplay ? "replay" : kDifficulties.at(fight.difficulty);
        fmt::print("{} {}/{}, try {}: {} in {} rounds\n", fight.inDungeon ? "dungeon" : kind,
                   fight.area, fight.entry, fight.attempt, fight.result.won ? "won" : "lost",
                   fight.result.rounds);
    }
}

void printOpenAchievements() {
    fmt::print("achievements not reached:");
    for (int index = 0; index < kAchievementCount; ++index) {
        // The index is the achievement's id. Only running ones are listed, so one at 12 of 50 with
        // id 4 prints as "4 (12/50)".
        if (const auto id = static_cast<ACHIEVE_ID>(index);
            achievements::state(id) == ACHIEVE_RUNNING) {
            fmt::print(" {} ({}/{})", index, achievements::progress(id), achievements::goal(id));
        }
    }
    fmt::print("\n");
}

/// Reports what was played, even if the bot gets stuck.
bool play(const GameOptions& options, const Plan& plan, bool listsFights) {
    HeadlessGame game(options);
    // Declared outside the try block and filled by reference, so the fights recorded before the
    // bot got stuck are still there to report.
    Chronicle chronicle;
    bool finished = true;
    try {
        playCampaign(game, plan, chronicle);
    } catch (const Stuck& stuck) {
        // This goes to stderr, which keeps the report on stdout apart from it. Other kinds of
        // exception are not caught here and skip the report.
        fmt::print(stderr, "campaign: stuck: {}\n", stuck.what());
        finished = false;
    }
    if (listsFights) {
        printFights(chronicle);
    }
    fmt::print("{}", chronicle.report());
    // The achievements are read while the game object still exists; it ends with this function.
    printOpenAchievements();
    return finished;
}

template <class T>
CLI::Validator oneOf(const std::map<std::string, T>& choices) {
    // The transformer turns a name into its enum value and refuses what is not in the map. The
    // empty description keeps its own list of choices out of the help, where the option's text
    // already names them.
    return CLI::CheckedTransformer(choices).description("");
}

}  // namespace

int main(int argc, char** argv) {
    GameOptions options;
    Plan plan;
    bool listsFights = false;
    CLI::App app("Has a bot play Stormhollow from an empty save; see docs/balance.md.");
    app.add_option("--seed", plan.seed, "Seed of the game's dice and the bot's (default: 1)");
    app.add_option("--last-area", plan.lastArea, "100 to 109, or 200 to 209 (default: 209)");
    app.add_option("--style", plan.style, "sensible (default), casual or random")
        ->transform(oneOf<Style>(
            {{"sensible", Style::Sensible}, {"casual", Style::Casual}, {"random", Style::Random}}));
    app.add_option("--ambition", plan.ambition, "road, excursions (default) or everything")
        ->transform(oneOf<Ambition>({{"road", Ambition::Road},
                                     {"excursions", Ambition::Excursions},
                                     {"everything", Ambition::Everything}}));
    app.add_option("--magics", plan.favourites, "Ids of the active magics to carry, best first")
        ->check(CLI::Range(0, kActiveMagicCount - 1));
    app.add_flag("--fights", listsFights, "List every fight");
    app.add_option("--content", options.contentFolder, "Baked content (default: this build's)");
    app.add_option("--save", options.saveFolder, "An empty folder in which to keep the save");
    // On a bad option or a call for help this returns from main, before any folder is made or game
    // started.
    CLI11_PARSE(app, argc, argv);

    try {
        // Made even when a save folder is given, because it has to outlive the game: declared
        // inside the if, it would be gone before play begins.
        const TemporaryFolder temporarySave;
        if (options.saveFolder.empty()) {
            options.saveFolder = temporarySave.path();
        }
        // The game and the bot share one seed, so a single option sets the dice of both.
        options.seed = plan.seed;
        engine::setLogEnabled(false);
        return play(options, plan, listsFights) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "campaign: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
