/*
 * Runs the table steps in order, each in an attempt of its own.
 */
#include "tools/bake/tables/Tables.h"

namespace bake {

void planTables(Plan& plan) {
    for (const auto step :
         {planFightTables, planHeroTables, planMagicTables, planAchievementTables}) {
        plan.errors().attempt([&] { step(plan); });
    }
}

}  // namespace bake
