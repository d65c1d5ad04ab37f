/*
 * Writes progress straight into the game's store and then relaunches, so that the game starts from
 * it. `prepare` chooses how far the player is; `storeRoad` sets the areas and entries, `storeHero`
 * levels and money, and `storeLateGame` adds magic, items and achievements to both. The order of
 * `areaTags` matters throughout, as areas are compared by their tags.
 */
#include "tools/monkey/Saves.h"

#include "Classes/comm/Achievements.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/MagicTable.h"
#include "Classes/world/Areas.h"
#include "Classes/world/LevelRecords.h"

using engine::Store;

namespace monkey {
namespace {

constexpr int kSecondArea = kFirstArea + 1;
/// The last of the second area's entries that has a guide or a tutorial.
constexpr int kLastGuidedEntry = 6;
constexpr int kLateAreas = 6;

/// Everything before the entry is done, and the road is open from there to the next fight.
void storeRoad(Store& store, int lastArea, int openEntry, int stars) {
    // Becomes true once the first normal fight from `openEntry` on has been opened; entries after
    // it are left as they were.
    bool isFightOpen = false;
    for (const int area : areaTags()) {
        store.setBool(keys::areaLocked(area), area > lastArea);
        // An area whose records cannot be read counts as having no entries, though its lock is
        // still written.
        const AreaRecords records = readAreaRecords(area).value_or(AreaRecords{});
        for (const LevelRecord& entry : records.entries) {
            const int done = entry.kind == LEVEL_ENTRY_NORMAL ? stars : LEVEL_STATE_USED;
            // Pairs compare the area first and then the entry. With `openEntry` 4, all earlier
            // areas and entries 1 to 3 of the last one are done. If 4 is no fight and 5 is, both
            // are opened and 6 is not touched.
            if (std::pair(area, entry.index) < std::pair(lastArea, openEntry)) {
                store.setInt(keys::entryState(area, entry.index), done);
            } else if (area == lastArea && !isFightOpen) {
                store.setInt(keys::entryState(area, entry.index), LEVEL_STATE_OPEN);
                isFightOpen = entry.kind == LEVEL_ENTRY_NORMAL;
            }
        }
    }
    store.setInt(keys::kMapPage, lastArea - areaIndex(lastArea));
    // Pages are counted from one here, and the list of keys from zero.
    store.setInt(keys::kSelectedArea.at(areaPage(lastArea) - 1), lastArea);
    store.setBool(keys::kIsFirst, false);
    store.setBool(keys::kFirstWinPending, false);
    store.setBool(keys::kRecoveryGuideDone, true);
}

void storeHero(Store& store, int level, int equipmentLevel, int coins, int diamonds) {
    store.setInt(keys::kHeroLevel, level);
    for (const char* part : keys::kEquipLevel) {
        store.setInt(part, equipmentLevel);
    }
    store.setInt(keys::kCoins, coins);
    store.setInt(keys::kDiamonds, diamonds);
}

void storeLateGame(Store& store, int area) {
    storeRoad(store, area, 1, kStarsPerFight);
    storeHero(store, 48, 46, 400'000, 2'000);
    store.setBool(keys::kHeroNewLook, true);
    // Gives a mixture of levels: the first magic gets 1, the second 2 and so on, up to what each
    // allows. The passive ones below fall from the maximum instead, but not under 1.
    for (int magic = 0; magic < kActiveMagicCount; ++magic) {
        store.setInt(keys::activeMagicLevel(magic),
                     std::min(magic + 1, maxMagicLevel(ZHUDONG_SCENE, magic)));
    }
    for (int magic = 0; magic < kPassiveMagicCount; ++magic) {
        store.setInt(keys::passiveMagicLevel(magic), std::max(kMaxMagicLevel - magic, 1));
        store.setBool(keys::passiveMagicLearned(magic), true);
    }
    for (const char* stock : keys::kItemStock) {
        store.setInt(stock, 30);
    }
    // Of the achievements, some can be claimed and the others are about to be reached.
    for (int id = 0; id < kAchievementCount; ++id) {
        // Ids 0, 3, 6 and so on are reached. The others stop one short, so a goal of 10 is stored
        // as 9.
        const bool reached = id % 3 == 0;
        const int goal = achievements::goal(static_cast<ACHIEVE_ID>(id));
        store.setInt(keys::achievementState(id), reached ? ACHIEVE_REACHED : ACHIEVE_RUNNING);
        store.setInt(keys::achievementProgress(id), reached ? goal : goal - 1);
    }
}

}  // namespace

void prepare(Device& device, Save save) {
    Store& store = device.store();
    // The transaction lives through both branches and ends with the `if`. It must be gone before
    // the relaunch, which destroys the game that owns this store. A fresh save matches neither
    // branch and is just relaunched.
    if (const Store::Transaction oneSave(store); save == Save::Early) {
        // The open entry is from 1 to 6, and the fights before it have one star.
        storeRoad(store, kSecondArea, 1 + device.roll(kLastGuidedEntry), 1);
        storeHero(store, 7, 5, 900, 10);
    } else if (save == Save::Late) {
        storeLateGame(store, areaTags().back() - device.roll(kLateAreas));
        const int first = device.roll(kActiveMagicCount);
        for (int slot = 0; slot < kSlotCount; ++slot) {
            // Fills the slots with neighbouring magics from a random first one, going round to 0
            // after the last.
            store.setInt(keys::kActiveSlot.at(slot), (first + slot) % kActiveMagicCount);
        }
    }
    device.relaunch();
}

std::vector<int> areaTags() {
    std::vector<int> tags;
    for (int page = 0; page < kMapPageCount; ++page) {
        for (const MapArea& area : areasOfPage(page)) {
            tags.push_back(area.tag);
        }
    }
    return tags;
}

}  // namespace monkey
