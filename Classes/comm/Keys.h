/// Every key of the persistent store. The spellings are in players' saves: never correct them.
#pragma once

#include <array>
#include <string>

#include "Classes/comm/GameIds.h"

namespace keys {

// Settings, and what the Java part leaves behind. All bool.
inline constexpr const char* kMusic = "music";
inline constexpr const char* kVideo = "userKeyViedo";    ///< read only by the Java part
inline constexpr const char* kGifted = "gifted";         ///< the starter gift has been taken
inline constexpr const char* kSubmitPending = "SUBMIT";  ///< the last score submission failed

// Balances and stocks, all int. Change them only through Wallet.h.
inline constexpr const char* kCoins = "jinbi";
inline constexpr const char* kDiamonds = "baoshi";
/// By ITEM_TYPE. Each is also the name of the item's picture.
inline constexpr std::array<const char*, kItemCount> kItemStock = {
    "btn_dun1.png", "btn_xue1.png", "btn_lan1.png", "btn_jian1.png", "btn_replay1.png"};

// The hero.
inline constexpr const char* kHeroLevel = "hero_level";            ///< int
inline constexpr const char* kHeroExperience = "hero_experience";  ///< int, inside the level
inline constexpr const char* kHeroHit = "hero_Hit";                ///< int, for each sword tile
inline constexpr const char* kHeroNewLook = "herochange";    ///< bool, after the equipment gift
inline constexpr const char* kHeroBloodMax = "hero_blood";   ///< float
inline constexpr const char* kHeroArmourMax = "hero_hujia";  ///< float
inline constexpr const char* kHeroManaMax = "hero_lan";      ///< float
inline constexpr const char* kHeroCritical = "hero_baoji";   ///< float, 0 to 1
inline constexpr const char* kHeroBlood = "hero_blood_progress";   ///< float, between fights
inline constexpr const char* kHeroArmour = "hero_hujia_progress";  ///< float, between fights
inline constexpr const char* kHeroMana = "hero_lan_progress";      ///< float, between fights
/// int, by EQUIP_TYPE.
inline constexpr std::array<const char*, kEquipCount> kEquipLevel = {
    "head_level", "kuijia_level", "jiezhi_level", "wuqi_level", "shose_level"};

// Magic.
std::string activeMagicLevel(int magic);     ///< int; 0 is not learned
std::string passiveMagicLevel(int magic);    ///< int; 0 is not learned
std::string passiveMagicLearned(int magic);  ///< bool
/// int: the magic in each slot, or SLOT_EMPTY.
inline constexpr std::array<const char*, kSlotCount> kActiveSlot = {"jinengZ1", "jinengZ2",
                                                                    "jinegnZ3"};
inline constexpr std::array<const char*, kSlotCount> kPassiveSlot = {"jinengB1", "jinengB2",
                                                                     "jinegnB3"};

// The world map and its areas.
inline constexpr const char* kMapPage = "mapWitch";  ///< int: 100 first page, 200 second
/// int: the area tag selected on the first and on the second page.
inline constexpr std::array<const char*, 2> kSelectedArea = {"map_1", "map_2"};
inline constexpr const char* kAreaJustOpened = "open_next_map";  ///< bool
inline constexpr const char* kLastFightArea = "levelBreak";      ///< int; 5 n after dungeon n
std::string areaLocked(int areaTag);                             ///< bool; absent means locked
std::string areaStars(int areaTag);                              ///< int
std::string areaPrizeClaimed(int areaTag);                       ///< bool
std::string heroHeadX(int areaTag);  ///< float: where the hero stands in the level selection
std::string heroHeadY(int areaTag);  ///< float
std::string entryState(int areaTag, int entry);                    ///< int, see LEVEL_STATE
std::string rewardTenths(int areaTag, int entry, int difficulty);  ///< int; falls with replays

// Dungeons.
std::string dungeonFreeRuns(int dungeon, int task);        ///< int
std::string dungeonRunPrice(int dungeon, int task);        ///< int, in diamonds
std::string dungeonTaskCounted(int fightLevel, int task);  ///< bool; takes 5 n for dungeon n

// Dates, all int.
struct DateKeys {
    const char* year;
    const char* month;
    const char* day;
};
inline constexpr DateKeys kToday = {"NOWeveryyear", "NOWeverymonth", "NOWeveryday"};
inline constexpr DateKeys kLastPrizeDate = {"everyyear", "everymonth", "everyday"};
inline constexpr DateKeys kLastDungeonDate = {"FUBENeveryyear", "FUBENeverymonth", "FUBENeveryday"};
inline constexpr const char* kPrizeStreak = "prize_every";  ///< days of the streak claimed

// Achievements, both int. Change them through Achievements.h.
std::string achievementState(int id);
std::string achievementProgress(int id);

// The first fight. All bool.
inline constexpr const char* kIsFirst = "isFirst";          ///< its tutorial is still to come
inline constexpr const char* kIsFirstOver = "isFirstover";  ///< only ever stored false
inline constexpr const char* kFirstWinPending = "firsttt";

// Battle tutorials. All bool.
inline constexpr const char* kLevelTwoHelp = "leveltwohelp";
inline constexpr const char* kLevelThreeHelp = "levelthreehelp";
inline constexpr const char* kLevelFourHelp = "levelforehelp";
inline constexpr const char* USET_KEY_HELP_KUANGNU_TEACH = "helpzJinengkuangnuTeach";
inline constexpr const char* kBerserkTaught = "helpzJinengkuangnuTeachbefore";

// Guides across the screens: a bool while one runs, and for some an int step.
inline constexpr const char* kIsSecond = "isSecond";  ///< from the map to the hero screen
inline constexpr const char* kIsSecondStep = "isSecondWitch";
inline constexpr const char* kIsThird = "isThird";  ///< on the hero screen
inline constexpr const char* kIsThirdStep = "isThirdWitch";
inline constexpr const char* kRecoveryGuide = "helphuifu";
inline constexpr const char* kRecoveryGuideDone = "USER_KEY_HELP_HUIFU_BOOL";
inline constexpr const char* kChestGuide = "helpbaoxiang";
inline constexpr const char* kEquipGuide = "helpzhuangbei";
inline constexpr const char* kMagicGuide = "helpzJineng";
inline constexpr const char* kMagicGuideStep = "helpzJinengwitch";
inline constexpr const char* kBerserkGuide = "helpzJinengkuangnu";
inline constexpr const char* kBerserkGuideStep = "helpzJinengkuangnuwitch";
inline constexpr const char* kTeaching = "haveteach";  ///< the harder difficulties stay locked
inline constexpr const char* kDifficultiesOpened = "diffopen";  ///< their notice is pending

}  // namespace keys
