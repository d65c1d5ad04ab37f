/*
 * Boils the recorded fights down to figures and prints them as a table. Each figure starts from a
 * predicate: the matching fights are copied out, counted into a tally with the rounds of the wins
 * sorted, and the tally then yields shares and percentiles. The report makes one such pass for
 * each area line and each total, so a fight can count in several lines.
 */
#include "tools/bot/Chronicle.h"

#include <fmt/format.h>

#include <algorithm>

namespace bot {
namespace {

// Ends without a newline, because an area's line goes on with the hero's figures.
std::string lineOf(std::string_view name, const Tally& tally) {
    return fmt::format("{:<10}{:>7}{:>10.0f} %{:>12}{:>8}{:>4}{:>4}", name, tally.entries,
                       100 * tally.firstTryShare(), tally.mostTries, tally.roundsAt(0.1),
                       tally.roundsAt(0.5), tally.roundsAt(0.9));
}

}  // namespace

double Tally::firstTryShare() const {
    return entries == 0 ? 0 : static_cast<double>(wonAtOnce) / entries;
}

int Tally::roundsAt(double share) const {
    const double last = static_cast<double>(rounds.size()) - 1;
    return rounds.empty() ? 0 : rounds[static_cast<std::size_t>(std::lround(share * last))];
}

std::vector<Fight> Chronicle::fightsWhere(const std::function<bool(const Fight&)>& holds) const {
    std::vector<Fight> chosen;
    std::ranges::copy_if(fights, std::back_inserter(chosen), holds);
    return chosen;
}

Tally Chronicle::tally(const std::function<bool(const Fight&)>& counts) const {
    Tally tally;
    for (const Fight& fight : fightsWhere(counts)) {
        // Only a first attempt opens an entry. A fight lost twice and then won adds one entry, no
        // win at once, three tries and one value to the rounds.
        tally.entries += fight.attempt == 1 ? 1 : 0;
        tally.wonAtOnce += fight.attempt == 1 && fight.result.won ? 1 : 0;
        tally.mostTries = std::max(tally.mostTries, fight.attempt);
        if (fight.result.won) {
            tally.rounds.push_back(fight.result.rounds);
        }
    }
    std::ranges::sort(tally.rounds);
    return tally;
}

Tally Chronicle::road(int firstArea, int lastArea) const {
    return tally([=](const Fight& fight) {
        return fight.isOnRoad() && fight.area >= firstArea && fight.area <= lastArea;
    });
}

std::string Chronicle::report() const {
    std::string text =
        "           fights  won at once  most tries  rounds 10/50/90 %"
        "  level  equipment   coins  diamonds\n";
    for (const Milestone& hero : areas) {
        text += fmt::format("{}{:>11}{:>11.1f}{:>8}{:>10}\n",
                            lineOf(std::to_string(hero.area), road(hero.area, hero.area)),
                            hero.level, hero.equipment, hero.coins, hero.diamonds);
    }
    const auto addTotal = [&](std::string_view name, const Tally& total) {
        // A total without fights is left out, while an area's line is printed even then.
        text += total.entries == 0 ? "" : lineOf(name, total) + "\n";
    };
    addTotal("tutorials", tally([](const Fight& fight) { return fight.result.taught; }));
    addTotal("102-109", road(102, 109));
    addTotal("200-209", road(200, 209));
    addTotal("102-209", road(102, 209));
    addTotal("replays", tally([](const Fight& fight) { return fight.isReplay; }));
    // These groups may overlap: a dungeon fight at DIFF_HARD counts here and under "hard".
    addTotal("dungeons", tally([](const Fight& fight) { return fight.inDungeon; }));
    addTotal("hard", tally([](const Fight& fight) { return fight.difficulty == DIFF_HARD; }));
    addTotal("hell", tally([](const Fight& fight) { return fight.difficulty == DIFF_HELL; }));
    return text;
}

}  // namespace bot
