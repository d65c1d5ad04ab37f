/// The fifty achievements: their ids, their goals, and the one way in which progress is reported.
#pragma once

#include <string>

namespace engine {
class Node;
}

enum ACHIEVE_ID : int {
    ACHIEVE_FIRST_WIN,
    ACHIEVE_HERO_LEVEL_10,
    ACHIEVE_HERO_LEVEL_20,
    ACHIEVE_HERO_LEVEL_30,
    ACHIEVE_HERO_LEVEL_40,
    ACHIEVE_HERO_LEVEL_50,
    ACHIEVE_EQUIP_LEVEL_10,
    ACHIEVE_EQUIP_LEVEL_20,
    ACHIEVE_EQUIP_LEVEL_30,
    ACHIEVE_EQUIP_LEVEL_40,
    ACHIEVE_FIRST_CHEST,
    ACHIEVE_FIRST_STATION,
    ACHIEVE_FIRST_SWORD_LINK,
    ACHIEVE_FIRST_MANA_LINK,
    ACHIEVE_FIRST_SHIELD_LINK,
    ACHIEVE_FIRST_BLOOD_LINK,
    ACHIEVE_SWORD_TILES,
    ACHIEVE_MANA_TILES,
    ACHIEVE_SHIELD_TILES,
    ACHIEVE_BLOOD_TILES,
    ACHIEVE_FIRST_DEFUSE,
    ACHIEVE_DEFUSE_100,
    ACHIEVE_DEFUSE_500,
    ACHIEVE_WIN_UNHURT,
    ACHIEVE_WIN_ON_THE_BRINK,
    ACHIEVE_SHIELD_ITEMS,
    ACHIEVE_MANA_ITEMS,
    ACHIEVE_SWORD_ITEMS,
    ACHIEVE_BLOOD_ITEMS,
    ACHIEVE_REFRESH_ITEMS,
    ACHIEVE_ACTIVE_LEARNED,
    ACHIEVE_PASSIVE_LEARNED,
    ACHIEVE_ACTIVE_MASTERED,
    ACHIEVE_PASSIVE_MASTERED,
    ACHIEVE_FIRST_DIAMONDS,
    ACHIEVE_DIAMONDS_1000,
    ACHIEVE_DIAMONDS_5000,
    ACHIEVE_DIAMONDS_20000,
    ACHIEVE_COINS_50000,
    ACHIEVE_COINS_150000,
    ACHIEVE_COINS_500000,
    ACHIEVE_COINS_1000000,
    ACHIEVE_FIRST_STAR_PRIZE,
    ACHIEVE_EASY_CLEARS,
    ACHIEVE_HARD_CLEARS,
    ACHIEVE_HELL_CLEARS,
    ACHIEVE_DUNGEON_TASKS,
    ACHIEVE_RECOVERIES_30,
    ACHIEVE_RECOVERIES_100,
    ACHIEVE_ALL_OTHERS,
};
inline constexpr int kAchievementCount = 50;

enum ACHIEVE_STATE : int {
    ACHIEVE_RUNNING,
    ACHIEVE_REACHED,  ///< its reward can be claimed
    ACHIEVE_TAKEN,
};

/// What the achievement table says about one achievement.
struct AchievementRow {
    std::string title;
    std::string description;
    int reward = 0;  ///< in coins
    int target = 0;  ///< only labels the goal; `achievements::goal` decides
};

namespace achievements {

/// The stored state; see ACHIEVE_STATE.
int state(ACHIEVE_ID id);
int progress(ACHIEVE_ID id);
/// The progress at which the achievement is reached.
int goal(ACHIEVE_ID id);

/// Counts `amount` toward a running achievement. When that reaches it, its banner is added to
/// `screen`, unless that is null. Returns whether it was reached now.
bool add(ACHIEVE_ID id, int amount, engine::Node* screen);
/// The same for progress that is observed rather than counted, such as the hero's level.
/// It must be reported at every step: only the goal itself reaches the achievement.
bool set(ACHIEVE_ID id, int value, engine::Node* screen);

/// How many rewards wait to be claimed.
int claimableCount();

/// A missing or short row gives a fault, empty texts and zeros.
AchievementRow readRow(ACHIEVE_ID id);
/// Has the loader read the table of rows ahead, for a screen on which a banner may appear.
void prefetchRows();

}  // namespace achievements
