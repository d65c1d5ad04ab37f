/*
 * Makes the store's numbered key names by formatting integers into fixed patterns. Each result
 * owns its string, and the numbers are not checked here, so a wrong one simply names another
 * entry.
 */
#include "Classes/comm/Keys.h"

#include <fmt/core.h>

namespace keys {

NumberedKey<int> activeMagicLevel(int magic) {
    return NumberedKey<int>(fmt::format("herozhudong_level_{}", magic));
}

NumberedKey<int> passiveMagicLevel(int magic) {
    return NumberedKey<int>(fmt::format("herobeidong_level_{}", magic));
}

NumberedKey<bool> passiveMagicLearned(int magic) {
    return NumberedKey<bool>(fmt::format("beidongok_{}", magic));
}

// The tag is split into a page and an index here, while the star and prize keys below take it
// whole.
NumberedKey<bool> areaLocked(int areaTag) {
    return NumberedKey<bool>(fmt::format("map{}_{}", areaPage(areaTag), areaIndex(areaTag)));
}

NumberedKey<int> areaStars(int areaTag) {
    return NumberedKey<int>(fmt::format("star_num{}", areaTag));
}

NumberedKey<bool> areaPrizeClaimed(int areaTag) {
    return NumberedKey<bool>(fmt::format("star_prize{}", areaTag));
}

NumberedKey<float> heroHeadX(int areaTag) {
    return NumberedKey<float>(fmt::format("tou_X{}", areaTag));
}

NumberedKey<float> heroHeadY(int areaTag) {
    return NumberedKey<float>(fmt::format("tou_Y{}", areaTag));
}

NumberedKey<int> entryState(int areaTag, int entry) {
    return NumberedKey<int>(fmt::format("level{}_{}", areaTag, entry));
}

// The underscores keep the numbers apart: area 1, entry 12 and area 11, entry 2 would otherwise
// run together. Area 3, entry 2, difficulty 1 gives `Money_lv3_2_1`.
NumberedKey<int> rewardTenths(int areaTag, int entry, int difficulty) {
    return NumberedKey<int>(fmt::format("Money_lv{}_{}_{}", areaTag, entry, difficulty));
}

NumberedKey<int> dungeonFreeRuns(int dungeon, int task) {
    return NumberedKey<int>(fmt::format("fuben_{}_{}", dungeon, task));
}

NumberedKey<int> dungeonRunPrice(int dungeon, int task) {
    return NumberedKey<int>(fmt::format("fuben_zs_{}_{}", dungeon, task));
}

// Dungeon 2, task 1 is `success_fuben_10_1` here, but `fuben_2_1` in dungeonFreeRuns, so the two
// first arguments must not be swapped.
NumberedKey<bool> dungeonTaskCounted(int fightLevel, int task) {
    return NumberedKey<bool>(fmt::format("success_fuben_{}_{}", fightLevel, task));
}

NumberedKey<int> achievementState(int id) {
    return NumberedKey<int>(fmt::format("success_state_{}", id));
}

NumberedKey<int> achievementProgress(int id) {
    return NumberedKey<int>(fmt::format("success_num_{}", id));
}

}  // namespace keys
