#include "Classes/comm/FightTables.h"

#include <fmt/core.h>

#include "Classes/comm/GameIds.h"
#include "Classes/comm/TableColumns.h"

namespace {

/// Dungeons have no landscape of their own and borrow this area's.
constexpr int kDungeonLandscape = 106;

}  // namespace

std::optional<DataRow> readFightRow(bool dungeon, int level, int entry) {
    return DataTable(fightTableFile(dungeon))
        .row(fmt::format("{}{}_{}", dungeon ? "lv" : "level", level, entry),
             dungeon ? std::size_t{columns::dungeonFight::kCount}
                     : std::size_t{columns::levelFight::kCount});
}

std::string fightBackgroundFile(int level) {
    // Areas share a landscape in pairs.
    return fmt::format("game_prople_bg{}.png",
                       isAreaTag(level) ? level - level % 2 : kDungeonLandscape);
}
