/*
 * Every balance lives in `UserDefault`, and nothing is cached here, so each read asks the store
 * again.
 */
#include "Classes/comm/Wallet.h"

#include "Classes/comm/Keys.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/results/SuccessScene.h"

namespace wallet {

namespace {

// A zero cost is covered even by a negative balance, and a negative cost by none, so `pay` cannot
// be turned into a way to gain. With a balance of 5, costs of 0 and 5 pass, while 6 and -1 fail.
bool covers(int balance, int cost) {
    return cost == 0 || (cost > 0 && balance >= cost);
}

}  // namespace

int coins() {
    return UserDefault::getIntCfgByKey(keys::kCoins);
}

int diamonds() {
    return UserDefault::getIntCfgByKey(keys::kDiamonds);
}

int stock(ITEM_TYPE item, int fallback) {
    return UserDefault::getIntCfgByKey(keys::kItemStock[item], fallback);
}

int addCoins(int amount) {
    return UserDefault::addIntCf(keys::kCoins, amount);
}

int addDiamonds(int amount) {
    return UserDefault::addIntCf(keys::kDiamonds, amount);
}

int addStock(ITEM_TYPE item, int amount, int fallback) {
    return UserDefault::addIntCf(keys::kItemStock[item], amount, fallback);
}

void earnCoins(int amount) {
    const UserDefault::Transaction oneSave;
    addCoins(amount);
    SuccessScene::SuccessJinBi(amount);
}

bool canAfford(Price price) {
    return covers(coins(), price.coins) && covers(diamonds(), price.diamonds);
}

bool pay(Price price) {
    // Opened before the balances are read, so that the check and both deductions belong to one
    // transaction.
    const UserDefault::Transaction oneSave;
    if (!canAfford(price)) {
        return false;
    }
    addCoins(-price.coins);
    addDiamonds(-price.diamonds);
    return true;
}

bool useItem(ITEM_TYPE item, int fallback) {
    return UserDefault::spendIntCf(keys::kItemStock[item], 1, fallback);
}

}  // namespace wallet
