/*
 * Ties the stored flags to the tutorials: armFor() sets a flag when its entry is open, and
 * choose() later turns the first set flag into a tutorial. Neither clears a flag.
 */
#include "Classes/battle/tutorials/Tutorials.h"

#include "Classes/comm/Keys.h"
#include "Classes/comm/UserDefault.h"

namespace tutorials {

void armFor(int area, int entry) {
    struct Home {
        int area;
        int entry;
        keys::BoolKey flag;
    };
    constexpr Home kHomes[] = {{100, 3, keys::kLevelTwoHelp},
                               {100, 5, keys::kLevelThreeHelp},
                               {101, 1, keys::kLevelFourHelp}};
    // An entry with no stored state counts as closed and arms nothing.
    const int state =
        UserDefault::getIntCfgByKey(keys::entryState(area, entry), LEVEL_STATE_CLOSED);
    for (const Home& home : kHomes) {
        if (home.area == area && home.entry == entry && state == LEVEL_STATE_OPEN) {
            UserDefault::saveBoolCf(home.flag, true);
        }
    }
}

std::unique_ptr<BattleTutorial> choose(GameScene& battle) {
    struct Pending {
        keys::BoolKey flag;
        std::unique_ptr<BattleTutorial> (*make)(GameScene&);
    };
    // The order is the priority when several flags are set. The first fight stands at both ends,
    // under two different flags.
    constexpr Pending kInOrder[] = {{keys::kIsFirst, firstFight},
                                    {keys::kLevelTwoHelp, mana},
                                    {keys::kLevelThreeHelp, items},
                                    {keys::kLevelFourHelp, defusing},
                                    {keys::USET_KEY_HELP_KUANGNU_TEACH, berserk},
                                    {keys::kIsFirstOver, firstFight}};
    for (const Pending& pending : kInOrder) {
        if (isFlagSet(pending.flag)) {
            // The result is final even if it is null, as berserk() may return: later flags are not
            // tried.
            return pending.make(battle);
        }
    }
    return nullptr;
}

}  // namespace tutorials
