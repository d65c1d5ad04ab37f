/*
 * Checks that a key fixes the type of its value at compile time, and that the keys lead to the
 * stored names at run time. The concepts ask whether a call compiles, and the static assertions
 * allow or forbid it for each key type. The test then writes through typed keys and reads the
 * store by plain names.
 */
#include <string>

#include "Classes/comm/Keys.h"
#include "Classes/comm/UserDefault.h"
#include "tests/support/Scenario.h"

namespace {

// A call that does not fit makes the concept false instead of breaking the build, so a refusal can
// be asserted.
template <class K>
concept ReadsAsInt = requires(K key) {
    UserDefault::getIntCfgByKey(key);
};
template <class K>
concept ReadsAsBool = requires(K key) {
    UserDefault::getBoolCfgByKey(key, false);
};
template <class K>
concept WritesAsFloat = requires(K key) {
    UserDefault::saveFloatCf(key, 1.0f);
};
template <class K>
concept Adds = requires(K key) {
    UserDefault::addIntCf(key, 1);
};
template <class K>
concept IsAFlag = requires(K key) {
    isFlagSet(key);
};

// A key is read and written only as the type of its value, and a bare name not at all.
static_assert(ReadsAsInt<keys::IntKey> && ReadsAsInt<keys::NumberedKey<int>>);
static_assert(!ReadsAsInt<keys::BoolKey> && !ReadsAsInt<keys::FloatKey>);
static_assert(!ReadsAsInt<keys::NumberedKey<bool>> && !ReadsAsInt<keys::NumberedKey<float>>);
static_assert(!ReadsAsInt<const char*> && !ReadsAsInt<std::string>);
static_assert(ReadsAsBool<keys::BoolKey> && !ReadsAsBool<keys::IntKey>);
static_assert(!ReadsAsBool<const char*>);
static_assert(WritesAsFloat<keys::FloatKey> && !WritesAsFloat<keys::IntKey>);
static_assert(WritesAsFloat<keys::NumberedKey<float>> && !WritesAsFloat<keys::NumberedKey<int>>);
static_assert(Adds<keys::IntKey> && !Adds<keys::FloatKey> && !Adds<keys::BoolKey>);
static_assert(IsAFlag<keys::BoolKey> && !IsAFlag<keys::IntKey> && !IsAFlag<const char*>);

}  // namespace

// Keys are spelled out here, since players' saves depend on the spelling.
using StoreKeys = Scenario;

// The number is split or shifted on its way into the name: area 203 becomes "map2_3".
TEST_F(StoreKeys, NumberedKeysReachTheirSpelledOutNames) {
    UserDefault::saveIntCf(keys::entryState(104, 7), 3);
    UserDefault::saveFloatCf(keys::heroHeadX(201), 12.5f);
    UserDefault::saveBoolCf(keys::areaLocked(203), false);
    UserDefault::addIntCf(keys::achievementProgress(41), 9);
    EXPECT_EQ(store().getInt("level104_7"), 3);
    EXPECT_EQ(store().getFloat("tou_X201"), 12.5f);
    EXPECT_EQ(store().getBool("map2_3"), false);
    EXPECT_EQ(store().getInt("success_num_41"), 9);
    EXPECT_EQ(UserDefault::getIntCfgByKey(keys::entryState(104, 7)), 3);
    // Must come before the save below, as the default is returned only while nothing is stored.
    EXPECT_EQ(UserDefault::getIntCfgByKey(keys::kActiveSlot[2], 100), 100);
    UserDefault::saveIntCf(keys::kActiveSlot[2], 4);
    // Slots count from 0 in the code but from 1 in the name, so index 2 is stored under 3.
    EXPECT_EQ(store().getInt("jinegnZ3"), 4);
}
