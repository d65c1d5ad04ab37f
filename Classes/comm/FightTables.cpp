#include "Classes/comm/FightTables.h"

#include <fmt/core.h>

#include "Classes/comm/GameIds.h"
#include "Classes/comm/TableColumns.h"

namespace {

/// Dungeons have no landscape of their own: they are fought on one area's, and their results
/// stand on another's.
constexpr int kDungeonLandscape = 108;
constexpr int kDungeonResultLandscape = 106;

std::string landscapeFile(int level, int dungeonLandscape) {
    // Areas share a landscape in pairs.
    return fmt::format("game_prople_bg{}.png",
                       isAreaTag(level) ? level - level % 2 : dungeonLandscape);
}

}  // namespace

std::optional<DataRow> readFightRow(bool dungeon, int level, int entry) {
    return DataTable(fightTableFile(dungeon))
        .row(fmt::format("{}{}_{}", dungeon ? "lv" : "level", level, entry),
             dungeon ? std::size_t{columns::dungeonFight::kCount}
                     : std::size_t{columns::levelFight::kCount});
}

std::string fightBackgroundFile(int level) {
    return landscapeFile(level, kDungeonResultLandscape);
}

std::string battleBackgroundFile(int level) {
    return landscapeFile(level, kDungeonLandscape);
}
