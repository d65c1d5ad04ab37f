/*
 * Turns a row of the level or dungeon table into a `FightSetup`. Both entry points read the
 * monster's columns through `readMonster`, which limits and scales them, and pass the result
 * through `ifPlayable`, which rejects a row that can't make a fight. A level takes its number of
 * monsters from the difficulty, a dungeon from its row.
 */
#include "Classes/battle/rules/FightSetup.h"

#include <algorithm>
#include <array>

#include "Classes/comm/DataTable.h"
#include "Classes/comm/GameIds.h"
#include "Classes/comm/TableColumns.h"

namespace {

struct Difficulty {
    int monsters;
    float fBossBloodRate;  ///< also of armour
    float fBossHitRate;
};
// Indexed by the difficulty's id, so the order must match the ids from `DIFF_EASY` to `DIFF_HELL`.
constexpr std::array<Difficulty, 3> kDifficulties = {{{1, 1, 1}, {3, 1.5f, 2}, {5, 2, 3}}};

namespace levelRow = columns::levelFight;
namespace dungeonRow = columns::dungeonFight;
namespace monster = columns::monster;

constexpr int kEndOfOpenings = -1;

/// Far beyond any real monster, and small enough for every product to stay exact in a float.
constexpr int kLargestValue = 1'000'000;

// `first` is the column where the monster's block starts; the offsets within it are the same for
// both tables.
MonsterStats readMonster(const DataRow& row, std::size_t first, const Difficulty& difficulty) {
    const auto amount = [&](std::size_t offset, float rate) {
        // Limited before it is scaled, so a negative entry becomes 0. The product is cut off: 25
        // at a rate of 1.5 gives 37.
        const int value = std::clamp(row.integer(first + offset), 0, kLargestValue);
        return static_cast<int>(static_cast<float>(value) * rate);
    };
    const auto period = [&](std::size_t offset) {
        // Keeps negative values, since 0 or less means never, and ignores the difficulty.
        return std::clamp(row.integer(first + offset), -kLargestValue, kLargestValue);
    };
    return {.spId = row.integer(first + monster::kGroup),
            .hitMix = amount(monster::kLowestBlow, difficulty.fBossHitRate),
            .HitMax = amount(monster::kHighestBlow, difficulty.fBossHitRate),
            .blood = amount(monster::kBlood, difficulty.fBossBloodRate),
            .armour = amount(monster::kArmour, difficulty.fBossBloodRate),
            .iRoundHit = period(monster::kAttackPeriod),
            .iRountMagic = period(monster::kMagicPeriod),
            .iRoundLock = period(monster::kCursePeriod)};
}

std::vector<int> readOpenings(const DataRow& row) {
    const DataRow list(row.text(levelRow::kOpens), "*");
    std::vector<int> entries;
    // Stops at the end marker or at the end of the list, whichever comes first; entries behind the
    // marker are ignored.
    for (std::size_t i = 0; i < list.size() && list.integer(i) != kEndOfOpenings; ++i) {
        entries.push_back(list.integer(i));
    }
    return entries;
}

std::optional<FightSetup> ifPlayable(FightSetup setup) {
    const MonsterStats& monster = setup.monster;
    // The group isn't limited on reading, so a wrong one is rejected here instead of turning into
    // another monster.
    if (monster.spId < 1 || monster.spId > kMonsterGroups || monster.blood < 1) {
        return std::nullopt;
    }
    return setup;
}

}  // namespace

std::optional<FightSetup> levelFight(const DataRow& row, int difficulty) {
    const Difficulty& rates = kDifficulties[std::clamp<int>(difficulty, DIFF_EASY, DIFF_HELL)];
    return ifPlayable({.monsterCount = rates.monsters,
                       .monsterLevel = row.integer(levelRow::kShownLevel),
                       .monster = readMonster(row, levelRow::kMonster, rates),
                       .opens = readOpenings(row)});
}

std::optional<FightSetup> dungeonFight(const DataRow& row, int level) {
    return ifPlayable({.monsterCount = std::clamp(row.integer(dungeonRow::kWaves), 1, kGroupSize),
                       .monsterLevel = level,
                       .monster = readMonster(row, dungeonRow::kMonster, kDifficulties[DIFF_EASY]),
                       .opens = {}});
}
