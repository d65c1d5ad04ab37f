/*
 * Turns the stored level of each equipment part into bonuses and adds them up. A level selects a
 * table row, partBonus keeps the stats that the part grants, and the get methods copy them into
 * the fields of the shared Equip. The total comes from those fields alone, so after a level
 * changes the part must be read again before total is called.
 */
#include "Classes/comm/Equip.h"

#include <fmt/core.h>

#include <algorithm>

#include "Classes/comm/DataTable.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/TableColumns.h"
#include "Classes/comm/UserDefault.h"

namespace {

namespace column = columns::equip;

// A level without a table row counts as an empty row instead of stopping the caller.
EquipBonus currentBonus(EQUIP_TYPE part) {
    return partBonus(part, readEquipRow(part, equipLevel(part)).value_or(EquipRow{}));
}

int sum(int first, int second, int third) {
    // The leading 0LL makes the sum a long long: 2,000,000,000 twice gives 4,000,000,000, which an
    // int cannot hold, and is then cut to kLargestStat. A negative sum becomes 0.
    return static_cast<int>(std::clamp<long long>(0LL + first + second + third, 0, kLargestStat));
}

}  // namespace

std::optional<EquipRow> readEquipRow(EQUIP_TYPE part, int level) {
    // Part 2 at level 5 is read from the row level_2_5.
    const auto row =
        DataTable("dragon_equip.plist")
            .row(fmt::format("level_{}_{}", static_cast<int>(part), level), column::kCount);
    if (!row) {
        return std::nullopt;
    }
    return EquipRow{.attack = row->integer(column::kAttack),
                    .blood = row->integer(column::kBlood),
                    .armour = row->integer(column::kArmour),
                    .mana = row->integer(column::kMana),
                    .criticalPercent = row->integer(column::kCritical),
                    .price = {row->integer(column::kCoins), row->integer(column::kDiamonds)}};
}

EquipBonus partBonus(EQUIP_TYPE part, const EquipRow& row) {
    EquipBonus bonus;
    // Numbers that the row holds for stats outside the part's list are left out.
    for (const Stat stat : kPartStats[part]) {
        switch (stat) {
            case Stat::Attack: bonus.attack = row.attack; break;
            case Stat::Blood: bonus.blood = row.blood; break;
            case Stat::Armour: bonus.armour = row.armour; break;
            case Stat::Mana: bonus.mana = row.mana; break;
            case Stat::Critical: bonus.critical = row.critical(); break;
        }
    }
    return bonus;
}

int equipLevel(EQUIP_TYPE part) {
    return UserDefault::getIntCfgByKey(keys::kEquipLevel[part]);
}

Equip* Equip::SharedEquip() {
    static Equip instance;
    return &instance;
}

// A stat newly listed for a part in kPartStats has no effect on the total until the part's method
// copies it and total adds it.
void Equip::getShoes() {
    const EquipBonus bonus = currentBonus(EQUIP_SHOES);
    iShoesMagic = bonus.mana;
    iShoesHit = bonus.attack;
    iShoesBlood = bonus.blood;
}

void Equip::getHead() {
    const EquipBonus bonus = currentBonus(EQUIP_HEAD);
    iHeadBlood = bonus.blood;
    iHeadHuJia = bonus.armour;
    fHeadBaoji = bonus.critical;
}

void Equip::getKuiJia() {
    const EquipBonus bonus = currentBonus(EQUIP_KUIJIA);
    iKuiJiaHuJia = bonus.armour;
    iKuiJiaBlood = bonus.blood;
    iKuiJiaMagic = bonus.mana;
}

void Equip::getJieZhi() {
    const EquipBonus bonus = currentBonus(EQUIP_JIEZHI);
    fJieZhiBaoji = bonus.critical;
    iJieZhiMagic = bonus.mana;
    iJieZhiHit = bonus.attack;
}

void Equip::getWuQi() {
    const EquipBonus bonus = currentBonus(EQUIP_WUQI);
    iWuQiHit = bonus.attack;
    fWuQiBaoji = bonus.critical;
    iWuQiHuJia = bonus.armour;
}

void Equip::refreshAll() {
    getShoes();
    getHead();
    getKuiJia();
    getJieZhi();
    getWuQi();
}

// Critical is added directly because sum works in whole numbers and would cut off any fraction.
EquipBonus Equip::total() const {
    return {.blood = sum(iHeadBlood, iShoesBlood, iKuiJiaBlood),
            .armour = sum(iHeadHuJia, iKuiJiaHuJia, iWuQiHuJia),
            .mana = sum(iJieZhiMagic, iShoesMagic, iKuiJiaMagic),
            .attack = sum(iShoesHit, iJieZhiHit, iWuQiHit),
            .critical = fJieZhiBaoji + fHeadBaoji + fWuQiBaoji};
}
