#include "Classes/comm/Keys.h"

#include <fmt/core.h>

namespace keys {

std::string activeMagicLevel(int magic) {
    return fmt::format("herozhudong_level_{}", magic);
}

std::string passiveMagicLevel(int magic) {
    return fmt::format("herobeidong_level_{}", magic);
}

std::string passiveMagicLearned(int magic) {
    return fmt::format("beidongok_{}", magic);
}

std::string areaLocked(int areaTag) {
    return fmt::format("map{}_{}", areaPage(areaTag), areaIndex(areaTag));
}

std::string areaStars(int areaTag) {
    return fmt::format("star_num{}", areaTag);
}

std::string areaPrizeClaimed(int areaTag) {
    return fmt::format("star_prize{}", areaTag);
}

std::string heroHeadX(int areaTag) {
    return fmt::format("tou_X{}", areaTag);
}

std::string heroHeadY(int areaTag) {
    return fmt::format("tou_Y{}", areaTag);
}

std::string entryState(int areaTag, int entry) {
    return fmt::format("level{}_{}", areaTag, entry);
}

std::string rewardTenths(int areaTag, int entry, int difficulty) {
    return fmt::format("Money_lv{}_{}_{}", areaTag, entry, difficulty);
}

std::string dungeonFreeRuns(int dungeon, int task) {
    return fmt::format("fuben_{}_{}", dungeon, task);
}

std::string dungeonRunPrice(int dungeon, int task) {
    return fmt::format("fuben_zs_{}_{}", dungeon, task);
}

std::string dungeonTaskCounted(int fightLevel, int task) {
    return fmt::format("success_fuben_{}_{}", fightLevel, task);
}

std::string achievementState(int id) {
    return fmt::format("success_state_{}", id);
}

std::string achievementProgress(int id) {
    return fmt::format("success_num_{}", id);
}

}  // namespace keys
