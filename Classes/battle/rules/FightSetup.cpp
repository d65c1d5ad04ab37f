#include "Classes/battle/rules/FightSetup.h"

#include <algorithm>
#include <array>

#include "Classes/comm/DataTable.h"
#include "Classes/comm/GameIds.h"

namespace {

struct Difficulty {
    int monsters;
    float fBossBloodRate;  ///< also of armour
    float fBossHitRate;
};
constexpr std::array<Difficulty, 3> kDifficulties = {{{1, 1, 1}, {3, 1.5f, 2}, {5, 2, 3}}};

// Both tables hold the monster's eight values side by side.
constexpr int kLevelMonsterColumn = 2;
constexpr int kLevelShownLevelColumn = 12;
constexpr int kLevelOpensColumn = 14;
constexpr int kDungeonCountColumn = 0;
constexpr int kDungeonMonsterColumn = 1;
constexpr int kEndOfOpenings = -1;

/// Far beyond any real monster, and small enough for every product to stay exact in a float.
constexpr int kLargestValue = 1'000'000;

MonsterStats readMonster(const DataRow& row, int first, const Difficulty& difficulty) {
    const auto amount = [&](int offset, float rate) {
        const int value = std::clamp(row.integer(first + offset), 0, kLargestValue);
        return static_cast<int>(static_cast<float>(value) * rate);
    };
    const auto period = [&](int offset) {
        return std::clamp(row.integer(first + offset), -kLargestValue, kLargestValue);
    };
    return {.spId = row.integer(first),
            .hitMix = amount(1, difficulty.fBossHitRate),
            .HitMax = amount(2, difficulty.fBossHitRate),
            .blood = amount(3, difficulty.fBossBloodRate),
            .armour = amount(4, difficulty.fBossBloodRate),
            .iRoundHit = period(5),
            .iRountMagic = period(6),
            .iRoundLock = period(7)};
}

std::vector<int> readOpenings(const DataRow& row) {
    const DataRow list(row.text(kLevelOpensColumn), "*");
    std::vector<int> entries;
    for (std::size_t i = 0; i < list.size() && list.integer(i) != kEndOfOpenings; ++i) {
        entries.push_back(list.integer(i));
    }
    return entries;
}

std::optional<FightSetup> ifPlayable(FightSetup setup) {
    const MonsterStats& monster = setup.monster;
    if (monster.spId < 1 || monster.spId > kMonsterGroups || monster.blood < 1) {
        return std::nullopt;
    }
    return setup;
}

}  // namespace

std::optional<FightSetup> levelFight(const DataRow& row, int difficulty) {
    const Difficulty& rates = kDifficulties[std::clamp<int>(difficulty, DIFF_EASY, DIFF_HELL)];
    return ifPlayable({.monsterCount = rates.monsters,
                       .monsterLevel = row.integer(kLevelShownLevelColumn),
                       .monster = readMonster(row, kLevelMonsterColumn, rates),
                       .opens = readOpenings(row)});
}

std::optional<FightSetup> dungeonFight(const DataRow& row, int level) {
    return ifPlayable({.monsterCount = std::clamp(row.integer(kDungeonCountColumn), 1, kGroupSize),
                       .monsterLevel = level,
                       .monster = readMonster(row, kDungeonMonsterColumn, kDifficulties[DIFF_EASY]),
                       .opens = {}});
}
