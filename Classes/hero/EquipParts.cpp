/*
 * Turns a part's level into what the screens show and decides whether its next level can be
 * bought. Nothing is kept here: the level comes from `partLevel`, `gradeOf` maps it to a band, and
 * names, pictures and colours follow from that band.
 */
#include "Classes/hero/EquipParts.h"

#include <fmt/core.h>

#include <algorithm>

#include "Classes/comm/CommFunc.h"
#include "Classes/comm/Experience.h"
#include "Classes/comm/TextFormat.h"
#include "Classes/comm/Widgets.h"

namespace {

constexpr int kLevelsPerGrade = 10;

// Indexed by level / 10. `rank` must equal the index, since `partName` works out its key from it.
constexpr std::array<EquipGrade, 5> kGrades = {{
    {0, "putong", "bai", colours::kText, 1},    // common, white
    {1, "youxiu", "lan", {0, 93, 172}, 1},      // fine, blue
    {2, "jingliang", "zi", {146, 61, 146}, 1},  // superior, purple
    {3, "shishi", "hong", {230, 0, 18}, 2},     // epic, red
    {4, "chuanqi", "cheng", {237, 109, 0}, 3},  // legendary, orange
}};

}  // namespace

std::string EquipGrade::frame() const {
    return fmt::format("img_zhuangbei_{}.png", colourWord);
}

std::string EquipGrade::levelText(const std::string& prefix, int level) const {
    return formatText(CommFunc::getLocalString(prefix + word), level);
}

int partLevel(const EquipPart& part) {
    return std::clamp(equipLevel(part.type), 0, kMaxEquipLevel);
}

const EquipGrade& gradeOf(int level) {
    // Levels 0 to 9 give 0 and 10 to 19 give 1; 50 gives 5, which is cut to the last grade, 4. The
    // table is constant, so callers may hold on to the reference.
    return kGrades[std::clamp<int>(level / kLevelsPerGrade, 0, kGrades.size() - 1)];
}

std::string partName(const EquipPart& part, int level) {
    // Level 23 has rank 2, so the shoes look up "equip_xie_30".
    const int gradeNumber = (gradeOf(level).rank + 1) * kLevelsPerGrade;
    return CommFunc::getLocalString(fmt::format("equip_{}_{}", part.nameWord, gradeNumber));
}

std::string WitchEquip(const EquipPart& part, int level) {
    // The first upgrade already changes the picture, so that the player sees what it bought.
    const EquipGrade& grade = gradeOf(level);
    // Levels 0 and 1 use "bai", 2 to 9 "bai1", and higher ones the grade's own word: shoes of
    // level 12 show "img_zhuangbei_lan_shose.png".
    const char* look = grade.isCommon() && level > 1 ? "bai1" : grade.colourWord;
    return fmt::format("img_zhuangbei_{}_{}.png", look, part.pictureWord);
}

std::string statText(Stat stat, const EquipRow& row, const std::string& armourFormat) {
    switch (stat) {
        case Stat::Attack: return formatText(CommFunc::getLocalString("hero_attack"), row.attack);
        case Stat::Blood: return formatText(CommFunc::getLocalString("hero_life"), row.blood);
        case Stat::Mana: return formatText(CommFunc::getLocalString("hero_magic"), row.mana);
        case Stat::Armour: return formatText(armourFormat, row.armour);
        case Stat::Critical: break;
    }
    return criticalText(criticalChance(row));
}

std::string criticalText(float chance) {
    // At most four significant digits and no trailing zeros, so a float of 0.1 reads "0.1".
    return fmt::format("{}{:.4g}", CommFunc::getLocalString("hero_outctrl"), chance);
}

bool heroLevelAllowsUpgrade(const EquipPart& part) {
    // Strictly below, because an upgrade adds one: under a hero of level 5 a part goes from 4 to 5
    // and stops there.
    return partLevel(part) < heroLevel();
}

std::optional<EquipRow> nextRow(const EquipPart& part) {
    return readEquipRow(part.type, partLevel(part) + 1);
}

bool canUpgrade(const EquipPart& part) {
    if (!heroLevelAllowsUpgrade(part)) {
        return false;
    }
    const std::optional<EquipRow> next = nextRow(part);
    // Without a next row there is no price to look at, so the part cannot be upgraded whatever the
    // wallet holds.
    return next && wallet::canAfford(next->price);
}
