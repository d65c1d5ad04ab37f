/*
 * Credits packs to the wallet at once, but only counts items for the shop's item tab to collect.
 */
#include "Classes/results/ShopNatives.h"

#include "Classes/comm/JiNeng.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/comm/Wallet.h"
#include "Classes/results/ShopPacks.h"

namespace natives {

void payBack(int packType) {
    const UserDefault::Transaction oneSave;
    const bool known = packType >= 0 && packType < std::ssize(kShopPacks);
    wallet::addCoins(known ? kShopPacks[packType].coins : 0);
    wallet::addDiamonds(known ? kShopPacks[packType].diamonds : 0);
    // Raised after both amounts are added, so that ShopScene refreshes to the new balances.
    JiNeng::getJiNeng()->bPayBack = true;
}

void payBackDaoju() {
    ++JiNeng::getJiNeng()->iDaojuBack;
}

}  // namespace natives
