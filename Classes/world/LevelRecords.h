/// An area's entries (fights, chests, recovery stations) as "level.plist" lays them out, and what
/// their stored states mean.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Classes/comm/GameIds.h"
#include "engine/core/Geometry.h"

inline constexpr int kStarsPerFight = 3;

struct LevelRecord {
    int index = 0;  ///< the entry's number in its area, from 1
    LEVEL_ENTRY kind = LEVEL_ENTRY_NORMAL;
    engine::Vec2 point{0, 0};  ///< in the table's space; see `tablePointToWindow`
    int coins = 0;             ///< what a chest holds (`iMenoy`)
};

struct AreaRecords {
    int fightCount = 0;
    engine::Vec2 start{0, 0};          ///< where the hero stands before the first jump
    std::vector<LevelRecord> entries;  ///< the records after the header (`arrLevel`)
};

/// Cuts an area's string into its records; nothing when it has none. A record of unknown kind is
/// left out with a fault, and those after it keep their numbers.
std::optional<AreaRecords> parseAreaRecords(std::string_view text, int areaTag);

/// The records of an area. A missing string gives a fault and nothing.
std::optional<AreaRecords> readAreaRecords(int areaTag);

/// The table's points lie in a space of 640 x 1136 that is centred on the window.
engine::Vec2 tablePointToWindow(engine::Vec2 point, engine::Vec2 windowSize, float scale);

/// The stored state of an entry. A first entry that is still closed is opened by this call.
int visitEntry(int areaTag, int index);

/// Stores the stars won in an area, which the world map shows, from its entries' stored states.
void storeAreaStars(int areaTag);

/// Whether an entry in this state answers to a tap.
constexpr bool isReachable(int state) {
    return state != LEVEL_STATE_CLOSED && state != LEVEL_STATE_USED;
}

/// The stars that an entry in this state is worth.
constexpr int starsOf(int state) {
    return state > 0 && state <= kStarsPerFight ? state : 0;
}
