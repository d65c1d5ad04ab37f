/*
 * Keeps the free runs and the rising price of each dungeon task in saved keys. payForRun() uses up
 * a free run first and turns to diamonds when none is left, raising the price after a successful
 * payment. refillRuns() puts both numbers back to their daily start.
 */
#include "Classes/world/DungeonRuns.h"

#include <algorithm>

#include "Classes/comm/Experience.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/comm/Wallet.h"

namespace dungeons {

namespace {

constexpr int kFreeRunsADay = 1;
constexpr int kStartingPrice = 3;

/// Every save goes to the disk, so a key that reads as `value` already is left alone.
void restore(keys::IntKey key, int value) {
    // `value` is also the default, so a key that was never saved needs no write.
    if (UserDefault::getIntCfgByKey(key, value) != value) {
        UserDefault::saveIntCf(key, value);
    }
}

}  // namespace

bool isOpen(int dungeon) {
    return heroLevel() >= levelOf(dungeon);
}

int freeRuns(int dungeon, int task) {
    const auto key = keys::dungeonFreeRuns(dungeon, task);
    const int stored = UserDefault::getIntCfgByKey(key, kFreeRunsADay);
    const int runs = std::clamp(stored, 0, kFreeRunsADay);
    if (runs != stored) {
        UserDefault::saveIntCf(key, runs);
    }
    return runs;
}

int runPrice(int dungeon, int task) {
    return std::max(
        UserDefault::getIntCfgByKey(keys::dungeonRunPrice(dungeon, task), kStartingPrice), 0);
}

bool payForRun(int dungeon, int task) {
    const UserDefault::Transaction oneSave;
    if (const int runs = freeRuns(dungeon, task); runs > 0) {
        UserDefault::saveIntCf(keys::dungeonFreeRuns(dungeon, task), runs - 1);
        return true;
    }
    // Nothing is raised on failure; paid runs cost 3, then 4, then 5.
    if (!wallet::pay({.diamonds = runPrice(dungeon, task)})) {
        return false;
    }
    UserDefault::addIntCf(keys::dungeonRunPrice(dungeon, task), 1, kStartingPrice);
    return true;
}

void refillRuns() {
    // Levels rise with the number, so the first closed dungeon ends the loop: at hero level 12,
    // dungeon 3 needs 15 and stops it.
    for (int dungeon = 1; dungeon <= kCount && isOpen(dungeon); ++dungeon) {
        for (int task = 0; task < kTaskCount; ++task) {
            restore(keys::dungeonFreeRuns(dungeon, task), kFreeRunsADay);
            restore(keys::dungeonRunPrice(dungeon, task), kStartingPrice);
        }
    }
}

}  // namespace dungeons
