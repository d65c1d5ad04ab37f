/// The game's data tables, derived from the curves and settings of content/tables.
#pragma once

#include "tools/bake/core/Plan.h"
#include "tools/bake/core/PropertyList.h"

namespace bake {

void planTables(Plan& plan);

// Its steps, each with a source file of its own.
void planFightTables(Plan& plan);
void planHeroTables(Plan& plan);
void planMagicTables(Plan& plan);
void planAchievementTables(Plan& plan);

/// Both fight tables also list the frame names of the magics' pictures.
void addMagicPictureNames(const Plan& plan, PropertyList& table);

}  // namespace bake
