#include "Classes/comm/Achievements.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "Classes/comm/CommFunc.h"
#include "Classes/comm/DataTable.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/Numbers.h"
#include "Classes/comm/SucItem.h"
#include "Classes/comm/TableColumns.h"
#include "Classes/comm/UserDefault.h"
#include "engine/Assets.h"

namespace {

// clang-format off
constexpr std::array<int, kAchievementCount> kGoals = {
    1,                               // the first win
    10, 20, 30, 40, 50,              // hero levels
    5, 5, 5, 5,                      // all five parts at a level
    1, 1,                            // the first chest and recovery station
    1, 1, 1, 1,                      // the first link of each kind
    10000, 10000, 10000, 10000,      // tiles of each kind
    1, 100, 500,                     // magic tiles defused
    1, 1,                            // wins unhurt and on the brink
    500, 500, 500, 500, 500,         // uses of each item
    11, 11, 11, 11,                  // magics learned and mastered
    1, 1000, 5000, 20000,            // diamonds bought
    50000, 150000, 500000, 1000000,  // coins earned
    1,                               // the first full-star prize
    150, 150, 150,                   // first clears at each difficulty
    30,                              // dungeon tasks
    30, 100,                         // recoveries
    49,                              // all the others
};
// clang-format on

namespace column = columns::achievement;

}  // namespace

namespace achievements {

int state(ACHIEVE_ID id) {
    return UserDefault::getIntCfgByKey(keys::achievementState(id), ACHIEVE_RUNNING);
}

int progress(ACHIEVE_ID id) {
    return std::clamp(UserDefault::getIntCfgByKey(keys::achievementProgress(id)), 0, goal(id));
}

int goal(ACHIEVE_ID id) {
    return kGoals[id];
}

bool add(ACHIEVE_ID id, int amount, engine::Node* screen) {
    const int sum = truncateToInt(static_cast<double>(progress(id)) + amount);
    return set(id, std::min(sum, goal(id)), screen);
}

bool set(ACHIEVE_ID id, int value, engine::Node* screen) {
    if (state(id) != ACHIEVE_RUNNING) {
        return false;
    }
    const UserDefault::Transaction oneSave;
    UserDefault::saveIntCf(keys::achievementProgress(id), value);
    if (value != goal(id)) {
        return false;
    }
    UserDefault::saveIntCf(keys::achievementState(id), ACHIEVE_REACHED);
    if (screen) {
        screen->add(SucItem::create(id), SucItem::kZ);
    }
    return true;
}

int claimableCount() {
    int count = 0;
    for (int id = 0; id < kAchievementCount; ++id) {
        count += state(static_cast<ACHIEVE_ID>(id)) == ACHIEVE_REACHED ? 1 : 0;
    }
    return count;
}

namespace {

std::string tableFile() {
    return CommFunc::getLocalDictionary("stormhollow_achieve");
}

}  // namespace

AchievementRow readRow(ACHIEVE_ID id) {
    const DataRow row = DataTable(tableFile())
                            .row(fmt::format("level_{}", static_cast<int>(id)), column::kCount, "/")
                            .value_or(DataRow{});
    return {row.text(column::kTitle), row.text(column::kDescription), row.integer(column::kReward),
            row.integer(column::kTarget)};
}

void prefetchRows() {
    engine::assets().prefetchPropertyList(tableFile());
}

}  // namespace achievements
