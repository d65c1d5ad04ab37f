#include "Classes/results/Rewards.h"

#include <algorithm>

#include "Classes/comm/Experience.h"
#include "Classes/comm/FightTables.h"
#include "Classes/comm/GameIds.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/Numbers.h"
#include "Classes/comm/TableColumns.h"
#include "Classes/comm/UserDefault.h"
#include "engine/core/Random.h"

namespace {

namespace levelRow = columns::levelFight;
namespace dungeonRow = columns::dungeonFight;

constexpr int kFullTenths = 10;
/// A replay brings diamonds on a roll of 0 to 99 that is at most this.
constexpr int kHighestDiamondRoll = 10;

float rewardRate(int difficulty) {
    if (difficulty >= DIFF_HELL) {
        return 2.0f;
    }
    return difficulty == DIFF_HARD ? 1.5f : 1.0f;
}

int amountOf(double value) {
    return std::max(truncateToInt(value), 0);
}

/// The first win pays in full and each replay a tenth less, down to one tenth.
int takeTenths(const FightOutcome& fight) {
    const auto key = keys::rewardTenths(fight.iLevel, fight.iWitchLevel, fight.iStarCount);
    const int last = UserDefault::getIntCfgByKey(key, kFullTenths + 1);
    const int tenths = std::clamp(last, 2, kFullTenths + 1) - 1;
    UserDefault::saveIntCf(key, tenths);
    return tenths;
}

}  // namespace

Rewards levelRewards(const DataRow& row, int difficulty, int tenths) {
    const float fRewardRate = rewardRate(difficulty);
    // In single precision and in this order, on which the last unit of an amount can depend.
    const auto rated = [&](std::size_t column) {
        return fRewardRate * static_cast<float>(row.integer(column));
    };
    const auto share = [&](std::size_t column) {
        return rated(column) * static_cast<float>(tenths) / kFullTenths;
    };
    return {amountOf(share(levelRow::kExperience)), amountOf(share(levelRow::kCoins)),
            amountOf(rated(levelRow::kDiamonds))};
}

Rewards dungeonRewards(const DataRow& row, int dungeonLevel, int heroLevel) {
    const auto amount = [&](std::size_t column) {
        const int perLevel = row.integer(column) / std::max(heroLevel, 1);
        return amountOf(static_cast<double>(perLevel) * dungeonLevel);
    };
    return {amount(dungeonRow::kExperience), amount(dungeonRow::kCoins), 0};
}

Rewards settleRewards(const FightOutcome& fight) {
    const auto row = readFightRow(fight.bFuben, fight.iLevel, fight.iWitchLevel);
    if (!row) {
        return {};
    }
    if (fight.bFuben) {
        return dungeonRewards(*row, fight.iLevel, heroLevel());
    }
    Rewards rewards = levelRewards(*row, fight.iStarCount, takeTenths(fight));
    if (!fight.bFirstClear && engine::random(100) > kHighestDiamondRoll) {
        rewards.iZuanshiGet = 0;
    }
    return rewards;
}
