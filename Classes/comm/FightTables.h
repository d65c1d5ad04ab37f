/// The tables that lay out the areas and their fights, as far as several screens read them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Classes/comm/DataTable.h"

inline constexpr const char* kLevelTable = "level_item.plist";
inline constexpr const char* kDungeonTable = "fuben_data.plist";

/// The table that holds a fight's row.
constexpr const char* fightTableFile(bool dungeon) {
    return dungeon ? kDungeonTable : kLevelTable;
}

/// The whole row of an area's entry, or of a dungeon's task (`level` is then five times the
/// dungeon's number). A missing or short row gives a fault and nothing.
std::optional<DataRow> readFightRow(bool dungeon, int level, int entry);

/// The landscape behind the fights of an area, and behind their results.
std::string fightBackgroundFile(int level);

/// A fight, chest or recovery station. Points lie in the level selection's 640 x 1136 space.
struct AreaEntry {
    int kind = 0;  ///< see LEVEL_ENTRY
    float x = 0;
    float y = 0;
    int coins = 0;  ///< in a chest
};

struct AreaLayout {
    int battleCount = 0;
    float startX = 0;  ///< where the hero stands on the first visit
    float startY = 0;
    std::vector<AreaEntry> entries;  ///< entry k is element k - 1
};

/// A missing area gives a fault and a layout without entries.
AreaLayout readAreaLayout(int areaTag);
