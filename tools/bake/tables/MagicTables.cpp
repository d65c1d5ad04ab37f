/// The tables of the active and the passive magics.
#include "tools/bake/core/Strings.h"
#include "tools/bake/tables/Curve.h"
#include "tools/bake/tables/TableSource.h"
#include "tools/bake/tables/Tables.h"

namespace bake {
namespace {

// How many levels a magic has when its block gives no number of its own.
constexpr int kMagicLevels = 10;

struct Kind {
    std::string_view word;    ///< As the source calls it.
    std::string_view pinyin;  ///< As file and frame names call it.
    // Chooses the row's layout in magicRow: a magic that is cast has a column for its mana cost,
    // the other kind has none.
    bool isCast;
};
constexpr Kind kKinds[] = {{"active", "zhudong", true}, {"passive", "beidong", false}};

struct Magic {
    std::string name;
    // Points into the blocks of the TableSource given to magicsOf, which must outlive the Magic.
    const Block* block;
};

// Picks the blocks headed by the kind's word and a name, such as [active fire], and passes over
// the rest, like [prices]. The order of the file is kept, and it gives the magics their ids.
std::vector<Magic> magicsOf(const TableSource& source, const Kind& kind) {
    std::vector<Magic> magics;
    for (const Block& block : source.blocks()) {
        if (const auto words = splitWords(block.name); words.size() == 2 && words[0] == kind.word) {
            block.allowOnly({"levels", "hero_level", "mana"});
            magics.push_back({words[1], &block});
        }
    }
    return magics;
}

// The prices are read at different places: coins at the hero level that the magic asks for,
// diamonds at the magic's own level. If level 3 asks for hero level 12, its coins are those at 12
// and its diamonds those at 3.
std::string magicRow(const Kind& kind, const Block& magic, const Block& prices, int id, int level) {
    const int heroLevel = Curve(magic.at("hero_level")).rounded(level);
    const int coins = roundForShow(Curve(prices.at("coins")).at(heroLevel));
    const int diamonds = Curve(prices.at("diamonds")).rounded(level);
    if (!kind.isCast) {
        namespace column = columns::passiveMagic;
        return Row<column::kCount>()
            .set(column::kMagic, id)
            .set(column::kLevel, level)
            .set(column::kHeroLevel, heroLevel)
            .set(column::kCoins, coins)
            .set(column::kDiamonds, diamonds)
            .text();
    }
    namespace column = columns::activeMagic;
    return Row<column::kCount>()
        .set(column::kMagic, id)
        .set(column::kLevel, level)
        .set(column::kHeroLevel, heroLevel)
        .set(column::kManaCost, Curve(magic.at("mana")).rounded(level))
        .set(column::kCoins, coins)
        .set(column::kDiamonds, diamonds)
        .text();
}

}  // namespace

void addMagicPictureNames(const Plan& plan, PropertyList& table) {
    const TableSource source(plan, "magics.txt");
    for (const Kind& kind : kKinds) {
        for (const char* look : {"open", "close"}) {
            // Built from the same ordered list as the ids in planMagicTables, so the name at place
            // n, from 0, belongs to the magic with id n.
            std::vector<std::string> names;
            for (const Magic& magic : magicsOf(source, kind)) {
                names.push_back(
                    fmt::format("img_magscene_{}_{}_{}.png", kind.pinyin, magic.name, look));
            }
            table.set(fmt::format("{}pic_{}_name", kind.pinyin, look),
                      fmt::format("{}", fmt::join(names, ",")));
        }
    }
}

void planMagicTables(Plan& plan) {
    const TableSource source(plan, "magics.txt");
    for (const Kind& kind : kKinds) {
        PropertyList table = PropertyList::dictionary();
        // Ids start again at 0 for each kind, levels at 1: the first magic's first row is
        // jineng_0_1.
        int id = 0;
        for (const Magic& magic : magicsOf(source, kind)) {
            for (int level = 1; level <= magic.block->number("levels", kMagicLevels); ++level) {
                table.set(fmt::format("jineng_{}_{}", id, level),
                          magicRow(kind, *magic.block, source.block("prices"), id, level));
            }
            ++id;
        }
        // The game asks for these by language, though they hold no words.
        for (const char* language : kLanguages) {
            plan.addFile(fmt::format("jineng_{}_item_{}.plist", kind.pinyin, language),
                         table.toXml(), source.where());
        }
    }
}

}  // namespace bake
