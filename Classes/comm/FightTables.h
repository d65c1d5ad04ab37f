/// The tables that describe each fight, which the battle and its result screens both read.
#pragma once

#include <optional>
#include <string>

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

/// The landscape behind the results of an area's fights, or of a dungeon's.
std::string fightBackgroundFile(int level);
/// The landscape that an area's fights, or a dungeon's, stand on.
std::string battleBackgroundFile(int level);
