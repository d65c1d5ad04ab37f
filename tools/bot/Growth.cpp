/*
 * Turns coins into a stronger hero in a fixed order: new magics are learned first, since only
 * known ones can be slotted, then the slots are filled, and then upgrades are bought one at a
 * time. The slotted magics also decide which active magics are worth an upgrade.
 */
#include "tools/bot/Growth.h"

#include <algorithm>

#include "Classes/battle/dialogs/RecoveryDialog.h"
#include "Classes/hero/MagicUpgrade.h"
#include "tools/bot/HeroScreen.h"
#include "tools/bot/MagicScreen.h"

namespace bot {
namespace {

constexpr int kRecoveriesSavedFor = 2;

struct Offer {
    int coins = 0;
    std::function<void()> buy;
};

// Keeps the order of the favourites. One not yet learned has level 0 and is passed over without
// using up a slot.
std::vector<int> chooseMagics(std::span<const int> favourites) {
    std::vector<int> chosen;
    for (const int magic : favourites) {
        if (magicLevel(ZHUDONG_SCENE, magic) > 0 && std::ssize(chosen) < kSlotCount) {
            chosen.push_back(magic);
        }
    }
    return chosen;
}

/// The upgrades that can be bought now.
std::vector<Offer> offers(Player& player, std::span<const int> slotted, bool everything) {
    std::vector<Offer> all;
    for (int row = 0; row < kEquipCount; ++row) {
        if (canUpgrade(kEquipParts[row])) {
            all.push_back({nextRow(kEquipParts[row]).value_or(EquipRow{}).price.coins,
                           [&player, row] { upgradeEquipment(player, row); }});
        }
    }
    for (const MAGIC_KIND kind : {ZHUDONG_SCENE, BEIDONG_SCENE}) {
        for (int magic = 0; magic < magicCount(kind); ++magic) {
            const MagicUpgrade upgrade = magicUpgrade(kind, magic);
            const bool wanted =
                everything || kind == BEIDONG_SCENE || std::ranges::count(slotted, magic) > 0;
            if (wanted && upgrade.isPossible()) {
                // The row, kind and magic are captured by value, since the loops move on before an
                // offer is bought.
                all.push_back({upgrade.price.coins,
                               [&player, kind, magic] { upgradeMagic(player, kind, magic); }});
            }
        }
    }
    return all;
}

}  // namespace

void developHero(Player& player, std::span<const int> favourites, bool everything) {
    learnMagics(player);
    const std::vector<int> slotted = chooseMagics(favourites);
    fillSlots(player, slotted);
    const int savings = kRecoveriesSavedFor * RecoveryDialog::price().coins;
    while (true) {
        // Listed afresh after each purchase, which changes both levels and prices.
        const std::vector<Offer> all = offers(player, slotted, everything);
        const auto cheapest = std::ranges::min_element(all, {}, &Offer::coins);
        // If the cheapest would eat into the savings, so would the others. With savings of 200, an
        // offer of 50 needs at least 250 coins.
        if (cheapest == all.end() || wallet::coins() - cheapest->coins < savings) {
            return;
        }
        cheapest->buy();
    }
}

}  // namespace bot
