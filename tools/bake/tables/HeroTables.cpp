/// The tables of experience, equipment and daily prizes.
#include "tools/bake/tables/Curve.h"
#include "tools/bake/tables/TableSource.h"
#include "tools/bake/tables/Tables.h"

namespace bake {
namespace {

/// In the order of the game's equipment types.
constexpr const char* kParts[] = {"helmet", "body armour", "ring", "weapon", "shoes"};
constexpr size_t kPrizeDays = 5;

// Monsters rounds the same curve in the same way to price its levels, so a fight's experience
// stays in step with this table.
PropertyList experienceTable(const TableSource& source) {
    const Curve need(source.block("experience").at("need"));
    PropertyList table = PropertyList::dictionary();
    for (int level = 1; level <= kHighestLevel; ++level) {
        namespace column = columns::experience;
        table.set(fmt::format("level_{}", level), Row<column::kCount>()
                                                      .set(column::kLevel, level)
                                                      .set(column::kNeed, need.rounded(level))
                                                      .text());
    }
    return table;
}

// One level of one part. The part's block supplies its stats, while the upgrade prices come from a
// block that the parts share.
std::string equipmentRow(const Block& part, const Block& upgrades, int level) {
    // A part lists just the stats that it gives; a curve that is absent becomes 0 in its column.
    const auto stat = [&](std::string_view name) {
        const Entry* curve = part.find(name);
        return curve ? Curve(*curve).rounded(level) : 0;
    };
    namespace column = columns::equip;
    // Coins follow the curve between its points, but diamonds are taken with pointAt: with points
    // at 10 and 20 alone, level 15 costs no diamonds, though a straight line would give it some.
    return Row<column::kCount>()
        .set(column::kLevel, level)
        .set(column::kAttack, stat("attack"))
        .set(column::kBlood, stat("blood"))
        .set(column::kArmour, stat("armour"))
        .set(column::kMana, stat("mana"))
        .set(column::kCritical, stat("critical"))
        .set(column::kCoins, roundForShow(Curve(upgrades.at("coins")).at(level)))
        .set(column::kDiamonds, int(Curve(upgrades.at("diamonds")).pointAt(level)))
        .text();
}

// Rows are keyed by the part's index and the level, from level_0_1 for the first helmet to
// level_4_50 for the last shoes.
PropertyList equipmentTable(const TableSource& source) {
    PropertyList table = PropertyList::dictionary();
    for (size_t type = 0; type < std::size(kParts); ++type) {
        const Block& part = source.block(kParts[type]);
        part.allowOnly({"attack", "blood", "armour", "mana", "critical"});
        for (int level = 1; level <= kHighestLevel; ++level) {
            table.set(fmt::format("level_{}_{}", type, level),
                      equipmentRow(part, source.block("upgrades"), level));
        }
    }
    return table;
}

PropertyList prizeTable(const Block& prizes) {
    // Joins the values of one prize, a day each, into a comma-separated string in source order.
    const auto days = [&](std::string_view key) {
        return fmt::format("{}", fmt::join(prizes.at(key).numbers(kPrizeDays), ","));
    };
    return PropertyList::dictionary().set("jinbi", days("coins")).set("baoshi", days("diamonds"));
}

}  // namespace

void planHeroTables(Plan& plan) {
    const TableSource source(plan, "hero.txt");
    plan.addFile("hero_experience.plist", experienceTable(source).toXml(), source.where());
    plan.addFile("dragon_equip.plist", equipmentTable(source).toXml(), source.where());
    plan.addFile("pirze.plist", prizeTable(source.block("daily prize")).toXml(), source.where());
}

}  // namespace bake
