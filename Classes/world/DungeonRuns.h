/// The terms of the ten dungeons (fuben): each task has one free run a day, and then paid runs that
/// grow dearer. Dungeons are numbered from 1.
#pragma once

enum FUBEN_TASK : int { FUBEN_TASK_COIN, FUBEN_TASK_EXP, FUBEN_TASK_COINEXP };

namespace dungeons {

inline constexpr int kCount = 10;
inline constexpr int kTaskCount = 3;

/// The hero level that opens a dungeon, which is also the "area" of its fights.
constexpr int levelOf(int dungeon) {
    return 5 * dungeon;
}

bool isOpen(int dungeon);

/// The free runs left today, 0 or 1. A stored count outside that range is put right.
int freeRuns(int dungeon, int task);
/// In diamonds, of the next paid run.
int runPrice(int dungeon, int task);

/// Takes the free run, or else the price. False, with nothing taken, when the diamonds fall short.
bool payForRun(int dungeon, int task);

/// Gives every open dungeon its free runs and starting prices back.
void refillRuns();

}  // namespace dungeons
