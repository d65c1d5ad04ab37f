/// The layout of the areas, and the rows of their fights and of the dungeons' fights.
#include <algorithm>
#include <cmath>

#include "tools/bake/tables/Areas.h"
#include "tools/bake/tables/Monsters.h"
#include "tools/bake/tables/Tables.h"

namespace bake {
namespace {

// The tempers listed in dungeons.txt stand for levels this far apart: the first is fought at level
// 5, the second at 10.
constexpr int kLevelsPerDungeon = 5;
// Names of blocks in dungeons.txt. The place in this list ends the row's key, so "both" at level 5
// is lv5_2; another order would give the rows other keys.
constexpr const char* kDungeonTasks[] = {"coins", "experience", "both"};

/// The table's points lie in a space of 640 x 1136, y up, which the ground picture fills.
/// Also sets the record's x and y.
template <std::size_t Columns>
Row<Columns>& placeAt(Row<Columns>& record, Point point) {
    // One scale does for both axes: 640 / 480 is 4/3, and 852 * 4/3 is 1136. The y is turned over
    // before it is scaled, so the picture's lower edge, 852, becomes 0.
    constexpr double kScale = 640 / kGroundWidth;
    return record.set(columns::areaRecord::kX, int(std::lround(point.x * kScale)))
        .set(columns::areaRecord::kY, int(std::lround((kGroundHeight - point.y) * kScale)));
}

// A header with the road's start and the number of fights, then a record for each entry in order,
// with a slash before it. A chest's coins follow from the level of the fight number that it
// carries; other entries get 0.
std::string layoutOf(const Area& area, const Monsters& monsters) {
    namespace column = columns::areaRecord;
    const auto fights = std::ranges::count(area.entries, EntryKind::Fight, &AreaEntry::kind);
    Row<column::kHeaderCount> header;
    std::string records = placeAt(header, area.route.start()).set(column::kFights, fights).text();
    for (const AreaEntry& entry : area.entries) {
        const int coins =
            entry.kind == EntryKind::Chest
                ? roundForShow(monsters.chestCoins(monsters.levelOfFight(entry.fight)))
                : 0;
        Row<column::kCount> record;
        records += "/" + placeAt(record, entry.place)
                             .set(column::kKind, int(entry.kind))
                             .set(column::kCoins, coins)
                             .text();
    }
    return records;
}

/// Only a win opens entries, so it opens everything up to and including the next fight.
std::string entriesOpenedBy(const Area& area, size_t index) {
    // Entries are counted from 1 in the table and from 0 here, hence next + 1. With a chest and
    // then a fight after index 0 the list is 2*3*-1; after the last entry it is just -1.
    std::string list;
    for (size_t next = index + 1; next < area.entries.size(); ++next) {
        list += fmt::format("{}*", next + 1);
        if (area.entries[next].kind == EntryKind::Fight) {
            break;
        }
    }
    return list + "-1";
}

std::string fightRow(const Monsters& monsters, const Area& area, size_t index) {
    namespace column = columns::levelFight;
    const AreaEntry& entry = area.entries[index];
    const Block& temper = monsters.temper(entry.temper, area.where);
    const double level = monsters.levelOfFight(entry.fight);
    // The fight yields what the hero needs to climb from its level to the next fight's, rounded up
    // below so that a fraction does not leave him short. Where the level curve is flat between the
    // two, this is 0.
    const double experience =
        monsters.experienceBetween(level, monsters.levelOfFight(entry.fight + 1));
    Row<column::kCount> fight;
    monsters.make(temper, level).place(fight, column::kMonster, area.monsterGroup);
    return fight.set(column::kArea, area.tag)
        .set(column::kEntry, index + 1)
        .set(column::kExperience, int(std::ceil(experience)))
        .set(column::kCoins, roundForShow(monsters.coins(level) * temper.number("coins", 1)))
        .set(column::kShownLevel, int(level))
        .set(column::kDiamonds, monsters.diamonds(level))
        .set(column::kOpens, entriesOpenedBy(area, index))
        .text();
}

void planAreas(Plan& plan, const Monsters& monsters) {
    const std::vector<Area> areas = readAreas(plan);
    addRouteParts(plan, areas);

    PropertyList layouts = PropertyList::dictionary();
    PropertyList fights = PropertyList::dictionary();
    for (const Area& area : areas) {
        layouts.set("level" + area.tag, layoutOf(area, monsters));
        for (size_t i = 0; i < area.entries.size(); ++i) {
            if (area.entries[i].kind == EntryKind::Fight) {
                // The key counts entries, not fights, so it agrees with kEntry and passes over the
                // numbers of other entries: a fight at index 2 has a key ending in _3.
                fights.set(fmt::format("level{}_{}", area.tag, i + 1), fightRow(monsters, area, i));
            }
        }
    }
    addMagicPictureNames(plan, fights);
    plan.addFile("level.plist", layouts.toXml(), {"areas.txt"});
    plan.addFile("level_item.plist", fights.toXml(), {"areas.txt"});
}

std::string dungeonRow(const Monsters& monsters, const Block& task, int group, const Block& temper,
                       int level) {
    task.allowOnly({"waves", "toughness", "damage", "coins", "experience"});
    namespace column = columns::dungeonFight;
    // The need of one whole level, so the task's experience is a share of a level: 0.25 gives a
    // quarter of what this level takes, before rounding.
    const double oneLevel = monsters.experienceBetween(level, level + 1);
    Row<column::kCount> fight;
    // The task's toughness and damage multiply the temper's own inside make.
    monsters.make(temper, level, Strength::of(task)).place(fight, column::kMonster, group);
    return fight.set(column::kWaves, task.at("waves").integer())
        .set(column::kExperience, roundForShow(oneLevel * task.at("experience").number()))
        .set(column::kCoins, roundForShow(monsters.coins(level) * task.at("coins").number()))
        .text();
}

void planDungeons(Plan& plan, const Monsters& monsters) {
    const TableSource source(plan, "dungeons.txt");
    const Entry& tempers = source.block("dungeons").at("tempers");
    const std::vector<std::string> names = tempers.words();
    // As many groups are asked for as there are tempers, because the loop pairs the two lists by
    // index.
    const std::vector<double> groups =
        source.block("dungeons").at("monsters").numbers(names.size());

    PropertyList table = PropertyList::dictionary();
    for (size_t i = 0; i < names.size(); ++i) {
        const int level = int(i + 1) * kLevelsPerDungeon;
        const Block& temper = monsters.temper(names[i], tempers.where);
        for (size_t task = 0; task < std::size(kDungeonTasks); ++task) {
            table.set(fmt::format("lv{}_{}", level, task),
                      dungeonRow(monsters, source.block(kDungeonTasks[task]), int(groups[i]),
                                 temper, level));
        }
    }
    addMagicPictureNames(plan, table);
    plan.addFile("fuben_data.plist", table.toXml(), source.where());
}

}  // namespace

void planFightTables(Plan& plan) {
    const Monsters monsters(plan);
    planAreas(plan, monsters);
    planDungeons(plan, monsters);
}

}  // namespace bake
