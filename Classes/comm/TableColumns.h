/// The columns of the game's tables. The baker writes each row and the game reads it by these
/// names alone, so that the order of a table's columns is written only here. Columns that nothing
/// names are left 0.
#pragma once

#include <cstddef>

namespace columns {

/// "dragon_equip.plist": a part at one level.
namespace equip {
enum : std::size_t {
    kLevel,
    kAttack,
    kBlood,
    kArmour,
    kMana,
    kCritical,
    kCoins,
    kDiamonds,
    kCount
};
}

/// "hero_experience.plist": a hero level.
namespace experience {
enum : std::size_t { kLevel, kNeed, kCount };
}

/// One level of an active magic.
namespace activeMagic {
enum : std::size_t { kMagic, kLevel, kHeroLevel = 3, kManaCost = 5, kCoins = 7, kDiamonds, kCount };
}

/// One level of a passive magic.
namespace passiveMagic {
enum : std::size_t { kMagic, kLevel, kHeroLevel = 3, kCoins, kDiamonds, kCount };
}

/// A monster's eight figures, which the level and the dungeon tables hold side by side.
namespace monster {
enum : std::size_t {
    kGroup,
    kLowestBlow,
    kHighestBlow,
    kBlood,
    kArmour,
    kAttackPeriod,
    kMagicPeriod,
    kCursePeriod,
    kCount
};
}

/// "level_item.plist": the fight of an area's entry.
namespace levelFight {
enum : std::size_t {
    kArea,
    kEntry,
    kMonster,  ///< the first of the monster's figures
    kExperience = kMonster + monster::kCount,
    kCoins,
    kShownLevel,
    kDiamonds,
    kOpens,  ///< the entries that its first win opens, as "4*5*-1"
    kCount
};
}

/// "fuben_data.plist": the fight of a dungeon's task.
namespace dungeonFight {
enum : std::size_t {
    kWaves,
    kMonster,  ///< the first of the monster's figures
    kExperience = kMonster + monster::kCount,
    kCoins,
    kCount
};
}

/// "level.plist": an area's records, cut at slashes. The first tells the number of fights and
/// where the road starts, each other one an entry.
namespace areaRecord {
enum : std::size_t { kKind, kX, kY, kCoins, kCount };
inline constexpr std::size_t kFights = kKind;        ///< in the first record
inline constexpr std::size_t kHeaderCount = kY + 1;  ///< the first record has no coins
}  // namespace areaRecord

/// "anim_location.plist": where a monster stands, and its scale.
namespace placement {
enum : std::size_t { kX, kY, kScale, kCount };
}

/// The achievement tables, cut at slashes.
namespace achievement {
enum : std::size_t { kTitle, kDescription, kReward, kTarget, kCount };
}

}  // namespace columns
