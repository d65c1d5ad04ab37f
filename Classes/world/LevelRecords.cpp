/*
 * Turns an area's string from the level table into typed records and ties each entry to its stored
 * state. The string is cut at "/" into records and each record at "," into fields; the first
 * record is a header and the others are entries. Entry states and star totals live in UserDefault
 * under keys built from the area and entry numbers, so no state is held here between calls.
 */
#include "Classes/world/LevelRecords.h"

#include <algorithm>
#include <limits>

#include "Classes/comm/DataTable.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/TableColumns.h"
#include "Classes/comm/UserDefault.h"
#include "engine/core/Log.h"

using engine::Vec2;

namespace {

constexpr const char* kAreaTable = "level.plist";
constexpr Vec2 kTableCentre{320, 568};
/// Far more than fit an area; keeps the star maximum of a damaged table within an int.
constexpr int kMostFights = 1000;

namespace column = columns::areaRecord;

Vec2 pointOf(const DataRow& record) {
    return {record.decimal(column::kX), record.decimal(column::kY)};
}

// Clamped as a double before the cast, because converting a value beyond the range of int is
// undefined; a negative amount becomes 0.
int coinsOf(const DataRow& record) {
    constexpr double kMost = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(record.decimal(column::kCoins), 0.0, kMost));
}

}  // namespace

std::optional<AreaRecords> parseAreaRecords(std::string_view text, int areaTag) {
    const DataRow records(text, "/");
    if (records.size() == 0) {
        return std::nullopt;
    }
    const DataRow header(records.text(0), ",");
    AreaRecords area{
        std::clamp(header.integer(column::kFights), 0, kMostFights), pointOf(header), {}};

    int coins = 0;  // a record that names no coins keeps those of the record before it
    for (std::size_t index = 1; index < records.size(); ++index) {
        const DataRow record(records.text(index), ",");
        if (record.size() > column::kCoins) {
            coins = coinsOf(record);
        }
        const int kind = record.integer(column::kKind);
        // A skipped record still uses up its index: if record 2 is unknown, the next entry stays
        // number 3 and finds its own stored state.
        if (kind < LEVEL_ENTRY_NORMAL || kind > LEVEL_ENTRY_HUIFU) {
            engine::fault("{}: entry {} of area {} is of the unknown kind {}", kAreaTable, index,
                          areaTag, kind);
            continue;
        }
        area.entries.push_back(
            {static_cast<int>(index), static_cast<LEVEL_ENTRY>(kind), pointOf(record), coins});
    }
    return area;
}

std::optional<AreaRecords> readAreaRecords(int areaTag) {
    return parseAreaRecords(DataTable(kAreaTable).text(fmt::format("level{}", areaTag)), areaTag);
}

Vec2 tablePointToWindow(Vec2 point, Vec2 windowSize, float scale) {
    // With a window of 800 x 1136 and scale 1, table x 320 lands on 400 and table x 0 on 80.
    return windowSize * 0.5F - (kTableCentre - point) * scale;
}

int visitEntry(int areaTag, int index) {
    const auto key = keys::entryState(areaTag, index);
    const int state = UserDefault::getIntCfgByKey(key, LEVEL_STATE_CLOSED);
    if (index == 1 && state == LEVEL_STATE_CLOSED) {
        UserDefault::saveIntCf(key, LEVEL_STATE_OPEN);
        return LEVEL_STATE_OPEN;
    }
    return state;
}

// An area without records stores 0.
void storeAreaStars(int areaTag) {
    int stars = 0;
    for (const LevelRecord& entry : readAreaRecords(areaTag).value_or(AreaRecords{}).entries) {
        stars += starsOf(UserDefault::getIntCfgByKey(keys::entryState(areaTag, entry.index),
                                                     LEVEL_STATE_CLOSED));
    }
    UserDefault::saveIntCf(keys::areaStars(areaTag), stars);
}
