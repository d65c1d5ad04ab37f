/*
 * Answers questions about a monster from its id: the names of its files, the look of its blow and
 * its place on the stage. Names and blows come from one fixed table, which all but the placement
 * reach through monster(). The placement is read from a data file on each call, with a built-in
 * row to fall back on.
 */
#include "Classes/battle/Roster.h"

#include <fmt/core.h>

#include <array>

#include "Classes/battle/BattleIds.h"
#include "Classes/comm/DataTable.h"
#include "Classes/comm/TableColumns.h"
#include "engine/Director.h"

namespace {

// One look is shared by many monsters. Blade and claw leave the projectile null, which marks a
// blow without magic.
constexpr BlowLook kBlade{{"anim_dao_%d.png", 0, 17, 1.0f / 36}};
constexpr BlowLook kClaw{{"anim_zhua_%d.png", 0, 6, 1.0f / 14}};
constexpr BlowLook kRedMagic{{"anim_magic_hong_%d.png", 0, 5, 0.05f}, "anim_magic_hong.png"};
constexpr BlowLook kBlueMagic{{"anim_magic_lan_%d.png", 0, 5, 0.05f}, "anim_magic_lan.png"};

struct Monster {
    const char* name;
    const BlowLook* blow;
    /// The texture that its sheet is loaded with; the last group's sheets name their own.
    const char* texture = "";
};

// The order is the id: a row's index plus 5 is the monster's id, so moving a row gives its files
// and blow to another monster.
constexpr std::array<Monster, kMonsterGroups* kGroupSize> kMonsters = {{
    {"shishigui", &kClaw, "shishigui.pvr.ccz"},           // ghoul
    {"xiaoemo", &kClaw, "xiaoemo.pvr.ccz"},               // imp
    {"gebulin", &kBlade, "gebulin.pvr.ccz"},              // goblin
    {"kulouwuyao", &kBlueMagic, "kulouwuyao.pvr.ccz"},    // lich
    {"kuloujiangjun", &kBlade, "kuloujiangjun.pvr.ccz"},  // skeleton general
    {"kuloushibing", &kBlade, "kuloushibing.pvr.ccz"},    // skeleton soldier
    {"nvyao", &kRedMagic, "nvyao.pvr.ccz"},               // banshee
    {"emolieren", &kBlueMagic, "emolieren.pvr.ccz"},      // demon hunter
    {"silingfashi", &kBlueMagic, "silingfashi.pvr.ccz"},  // necromancer
    {"emolingzhu", &kBlade, "emolingzhu-hd.pvr.ccz"},     // demon lord
    {"siwangqishi", &kBlade, "siwangqishi.pvr.ccz"},      // death knight
    {"langren", &kClaw, "langren.pvr.ccz"},               // werewolf
    {"shirenmo", &kBlade, "shirenmo.pvr.ccz"},            // ogre
    {"gouxiong", &kClaw, "gouxiong.pvr.ccz"},             // bear
    {"huolong", &kBlueMagic, "huolong.pvr.ccz"},          // fire dragon
    {"emo", &kClaw},                                      // demon
    {"kuangzhanshi", &kBlade},                            // berserker
    {"renma", &kBlade},                                   // centaur
    {"santoushou", &kClaw},                               // three-headed beast
    {"she", &kClaw},                                      // serpent
}};

const Monster& monster(int id) {
    // Id 5 gives index 0 and id 24 gives index 19; an id outside that range makes at() throw.
    return kMonsters.at(id - monsterId(1, 0));
}

}  // namespace

namespace roster {

std::string skeletonFile(int id) {
    return fmt::format("{}.scml", monster(id).name);
}

std::string sheetFile(int id) {
    // The last group is ids 20 to 24, whose sheets have no suffix: id 11 gives nvyao-hd.plist, id
    // 20 gives emo.plist.
    const bool inLastGroup = id >= monsterId(kMonsterGroups, 0);
    return fmt::format("{}{}.plist", monster(id).name, inLastGroup ? "" : "-hd");
}

std::string sheetTextureFile(int id) {
    return monster(id).texture;
}

const BlowLook& blowLook(int id) {
    return *monster(id).blow;
}

Placement placement(int id) {
    namespace column = columns::placement;
    const DataRow row = DataTable("anim_location.plist")
                            .row(fmt::format("anim_{}", id), column::kCount)
                            .value_or(DataRow("0,70,1", ","));
    // The column is subtracted from three quarters of the window's width, so a larger value moves
    // the monster towards the hero: at a width of 960, a value of 20 gives 700.
    return {{engine::windowSize().x / 4 * 3 - row.integer(column::kX),
             kStageFloor + row.integer(column::kY)},
            static_cast<float>(row.decimal(column::kScale))};
}

}  // namespace roster
