#include "Classes/comm/Equip.h"

#include <fmt/core.h>

#include "Classes/comm/DataTable.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/UserDefault.h"

namespace {

enum Column : std::size_t {
    kAttack = 1,
    kBlood,
    kArmour,
    kMana,
    kCritical,
    kCoins,
    kDiamonds,
    kColumns
};

EquipRow currentRow(EQUIP_TYPE part) {
    return readEquipRow(part, equipLevel(part)).value_or(EquipRow{});
}

}  // namespace

std::optional<EquipRow> readEquipRow(EQUIP_TYPE part, int level) {
    const auto row = DataTable("dragon_equip.plist")
                         .row(fmt::format("level_{}_{}", static_cast<int>(part), level), kColumns);
    if (!row) {
        return std::nullopt;
    }
    return EquipRow{.attack = row->integer(kAttack),
                    .blood = row->integer(kBlood),
                    .armour = row->integer(kArmour),
                    .mana = row->integer(kMana),
                    .criticalPercent = row->integer(kCritical),
                    .price = {row->integer(kCoins), row->integer(kDiamonds)}};
}

int equipLevel(EQUIP_TYPE part) {
    return UserDefault::getIntCfgByKey(keys::kEquipLevel[part]);
}

Equip* Equip::SharedEquip() {
    static Equip instance;
    return &instance;
}

void Equip::getShoes() {
    const EquipRow row = currentRow(EQUIP_SHOES);
    iShoesMagic = row.mana;
    iShoesHit = row.attack;
    iShoesBlood = row.blood;
}

void Equip::getHead() {
    const EquipRow row = currentRow(EQUIP_HEAD);
    iHeadBlood = row.blood;
    iHeadHuJia = row.armour;
    fHeadBaoji = row.critical();
}

void Equip::getKuiJia() {
    const EquipRow row = currentRow(EQUIP_KUIJIA);
    iKuiJiaHuJia = row.armour;
    iKuiJiaBlood = row.blood;
    iKuiJiaMagic = row.mana;
}

void Equip::getJieZhi() {
    const EquipRow row = currentRow(EQUIP_JIEZHI);
    fJieZhiBaoji = row.critical();
    iJieZhiMagic = row.mana;
    iJieZhiHit = row.attack;
}

void Equip::getWuQi() {
    const EquipRow row = currentRow(EQUIP_WUQI);
    iWuQiHit = row.attack;
    fWuQiBaoji = row.critical();
    iWuQiHuJia = row.armour;
}

void Equip::refreshAll() {
    getShoes();
    getHead();
    getKuiJia();
    getJieZhi();
    getWuQi();
}
