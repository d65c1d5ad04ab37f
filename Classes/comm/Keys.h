/// Every key of the persistent store. The spellings are in players' saves: never correct them.
///
/// A key carries the type of its value, and UserDefault reads and writes it only as that type, so
/// a read or a write of the wrong type does not compile.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "Classes/comm/GameIds.h"

namespace keys {

/// A key whose value is a `T`: bool, int or float. It names a string that outlives it.
template <class T>
class Key {
public:
    constexpr explicit Key(const char* name) : name_(name) {}

    // The name alone, for what is not typed: pictures, logs, and the store's own tests.
    constexpr operator const char*() const { return name_; }
    constexpr operator std::string_view() const { return name_; }
    operator std::string() const { return name_; }

private:
    const char* name_;
};

using BoolKey = Key<bool>;
using IntKey = Key<int>;
using FloatKey = Key<float>;

/// A key whose name is made from numbers, such as an area's tag or an achievement's id.
template <class T>
class NumberedKey {
public:
    explicit NumberedKey(std::string name) : name_(std::move(name)) {}

    /// Lives only as long as this key, which is enough for a call of UserDefault.
    operator Key<T>() const { return Key<T>(name_.c_str()); }
    operator std::string_view() const { return name_; }
    operator const std::string&() const { return name_; }

private:
    std::string name_;
};

// Settings, and what the Java part leaves behind.
inline constexpr BoolKey kMusic{"music"};
inline constexpr BoolKey kVideo{"userKeyViedo"};    ///< read only by the Java part
inline constexpr BoolKey kGifted{"gifted"};         ///< the starter gift has been taken
inline constexpr BoolKey kSubmitPending{"SUBMIT"};  ///< the last score submission failed

// Balances and stocks. Change them only through Wallet.h.
inline constexpr IntKey kCoins{"jinbi"};
inline constexpr IntKey kDiamonds{"baoshi"};
/// By ITEM_TYPE. Each is also the name of the item's picture.
inline constexpr std::array<IntKey, kItemCount> kItemStock = {
    IntKey{"btn_dun1.png"}, IntKey{"btn_xue1.png"}, IntKey{"btn_lan1.png"}, IntKey{"btn_jian1.png"},
    IntKey{"btn_replay1.png"}};

// The hero.
inline constexpr IntKey kHeroLevel{"hero_level"};
/// `USER_KEY_HERO_EXPERIENCE`: the experience inside the level.
inline constexpr IntKey kHeroExperience{"hero_experience"};
inline constexpr IntKey kHeroHit{"hero_Hit"};         ///< for each sword tile
inline constexpr BoolKey kHeroNewLook{"herochange"};  ///< after the equipment gift
inline constexpr FloatKey kHeroBloodMax{"hero_blood"};
inline constexpr FloatKey kHeroArmourMax{"hero_hujia"};
inline constexpr FloatKey kHeroManaMax{"hero_lan"};
inline constexpr FloatKey kHeroCritical{"hero_baoji"};         ///< 0 to 1
inline constexpr FloatKey kHeroBlood{"hero_blood_progress"};   ///< between fights
inline constexpr FloatKey kHeroArmour{"hero_hujia_progress"};  ///< between fights
inline constexpr FloatKey kHeroMana{"hero_lan_progress"};      ///< between fights
/// By EQUIP_TYPE.
inline constexpr std::array<IntKey, kEquipCount> kEquipLevel = {
    IntKey{"head_level"}, IntKey{"kuijia_level"}, IntKey{"jiezhi_level"}, IntKey{"wuqi_level"},
    IntKey{"shose_level"}};

// Magic.
NumberedKey<int> activeMagicLevel(int magic);   ///< 0 is not learned
NumberedKey<int> passiveMagicLevel(int magic);  ///< 0 is not learned
NumberedKey<bool> passiveMagicLearned(int magic);
/// The magic in each slot, or SLOT_EMPTY.
inline constexpr std::array<IntKey, kSlotCount> kActiveSlot = {
    IntKey{"jinengZ1"}, IntKey{"jinengZ2"}, IntKey{"jinegnZ3"}};
inline constexpr std::array<IntKey, kSlotCount> kPassiveSlot = {
    IntKey{"jinengB1"}, IntKey{"jinengB2"}, IntKey{"jinegnB3"}};

// The world map and its areas.
inline constexpr IntKey kMapPage{"mapWitch"};  ///< 100 first page, 200 second
/// The area tag selected on the first and on the second page.
inline constexpr std::array<IntKey, 2> kSelectedArea = {IntKey{"map_1"}, IntKey{"map_2"}};
inline constexpr BoolKey kAreaJustOpened{"open_next_map"};
inline constexpr IntKey kLastFightArea{"levelBreak"};  ///< 5 n after dungeon n
NumberedKey<bool> areaLocked(int areaTag);             ///< absent means locked
NumberedKey<int> areaStars(int areaTag);
NumberedKey<bool> areaPrizeClaimed(int areaTag);
NumberedKey<float> heroHeadX(int areaTag);  ///< where the hero stands in the level selection
NumberedKey<float> heroHeadY(int areaTag);
NumberedKey<int> entryState(int areaTag, int entry);                    ///< see LEVEL_STATE
NumberedKey<int> rewardTenths(int areaTag, int entry, int difficulty);  ///< falls with replays

// Dungeons.
NumberedKey<int> dungeonFreeRuns(int dungeon, int task);
NumberedKey<int> dungeonRunPrice(int dungeon, int task);         ///< in diamonds
NumberedKey<bool> dungeonTaskCounted(int fightLevel, int task);  ///< takes 5 n for dungeon n

// Dates.
struct DateKeys {
    IntKey year;
    IntKey month;
    IntKey day;
};
inline constexpr DateKeys kToday = {IntKey{"NOWeveryyear"}, IntKey{"NOWeverymonth"},
                                    IntKey{"NOWeveryday"}};
inline constexpr DateKeys kLastPrizeDate = {IntKey{"everyyear"}, IntKey{"everymonth"},
                                            IntKey{"everyday"}};
inline constexpr DateKeys kLastDungeonDate = {IntKey{"FUBENeveryyear"}, IntKey{"FUBENeverymonth"},
                                              IntKey{"FUBENeveryday"}};
inline constexpr IntKey kPrizeStreak{"prize_every"};  ///< days of the streak claimed

// Achievements. Change them through Achievements.h.
NumberedKey<int> achievementState(int id);
NumberedKey<int> achievementProgress(int id);

// The first fight.
inline constexpr BoolKey kIsFirst{"isFirst"};          ///< its tutorial is still to come
inline constexpr BoolKey kIsFirstOver{"isFirstover"};  ///< only ever stored false
inline constexpr BoolKey kFirstWinPending{"firsttt"};

// Battle tutorials.
inline constexpr BoolKey kLevelTwoHelp{"leveltwohelp"};
inline constexpr BoolKey kLevelThreeHelp{"levelthreehelp"};
inline constexpr BoolKey kLevelFourHelp{"levelforehelp"};
inline constexpr BoolKey USET_KEY_HELP_KUANGNU_TEACH{"helpzJinengkuangnuTeach"};
inline constexpr BoolKey kBerserkTaught{"helpzJinengkuangnuTeachbefore"};

// Guides across the screens: a bool while one runs, and for some an int step.
// Nothing stores isSecond or isThird true, and the start scene clears both at every start, so
// neither of their guides can start. The screens that would show them still honour the flags.
inline constexpr BoolKey kIsSecond{"isSecond"};  ///< from the map to the hero screen
inline constexpr IntKey kIsSecondStep{"isSecondWitch"};
inline constexpr BoolKey kIsThird{"isThird"};  ///< on the hero screen
inline constexpr IntKey kIsThirdStep{"isThirdWitch"};
inline constexpr BoolKey kRecoveryGuide{"helphuifu"};
inline constexpr BoolKey kRecoveryGuideDone{"USER_KEY_HELP_HUIFU_BOOL"};
inline constexpr BoolKey kChestGuide{"helpbaoxiang"};
inline constexpr BoolKey kEquipGuide{"helpzhuangbei"};
inline constexpr BoolKey kMagicGuide{"helpzJineng"};
inline constexpr IntKey kMagicGuideStep{"helpzJinengwitch"};
inline constexpr BoolKey kBerserkGuide{"helpzJinengkuangnu"};
inline constexpr IntKey kBerserkGuideStep{"helpzJinengkuangnuwitch"};
inline constexpr BoolKey kTeaching{"haveteach"};           ///< the harder difficulties stay locked
inline constexpr BoolKey kDifficultiesOpened{"diffopen"};  ///< their notice is pending

}  // namespace keys
