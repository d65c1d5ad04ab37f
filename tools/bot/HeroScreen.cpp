/*
 * Buys equipment by tapping a row of the table and then the buy button of the layer that opens.
 */
#include "tools/bot/HeroScreen.h"

#include "Classes/hero/EquipUpgradeLayer.h"
#include "tools/bot/Travel.h"

namespace bot {

void upgradeEquipment(Player& player, int row) {
    constexpr int kBuyTag = 0;
    goTo(player, SCENE_HERO);
    const EquipPart& part = kEquipParts.at(row);
    // Noted before the taps, because only a rise above it proves the purchase.
    const int level = partLevel(part);
    player.tap(*player.scrollToRow(row).child(row));
    player.tap(*player.find<EquipUpgradeLayer>().child(kBuyTag));
    player.waitUntil("the upgrade", [&] { return partLevel(part) > level; });
    player.settle();
}

void followEquipmentGuide(Player& player) {
    upgradeEquipment(player, 0);
    goTo(player, SCENE_MAP);
}

}  // namespace bot
