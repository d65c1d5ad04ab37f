/// The areas of areas.txt, with their entries placed along their roads.
#pragma once

#include "tools/bake/tables/Route.h"
#include "tools/bake/tables/TableSource.h"

namespace bake {

/// The numbers are those of the level table.
enum class EntryKind { Fight = 0, Chest = 1, Station = 2 };

struct AreaEntry {
    EntryKind kind = EntryKind::Fight;
    std::string temper;  ///< Of a fight's monster.
    Point place;
    int fight = 0;  ///< The campaign's fights up to and including this entry.
};

struct Area {
    std::string tag;
    Location where;  ///< Of its list of entries.
    int monsterGroup = 0;
    Route route;
    std::vector<AreaEntry> entries;
};

/// It is an error if a road is too short or too tightly bent to keep its entries apart.
std::vector<Area> readAreas(const Plan& plan);

/// Offers each area's road to pictures as `#route-100`, and its entries' places as `#stops-100`.
void addRouteParts(Plan& plan, const std::vector<Area>& areas);

}  // namespace bake
