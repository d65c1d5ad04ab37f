/*
 * Books grants in the wallet and outcomes in saved flags, with payBackGift granting through
 * addCoin.
 */
#include "Classes/world/TitleNatives.h"

#include "Classes/comm/JiNeng.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/comm/Wallet.h"
#include "engine/Director.h"

namespace natives {

namespace {

constexpr int kPayingGiftCode = 12;
constexpr int kGiftAmount = 10;

}  // namespace

void callBack(bool ok) {
    UserDefault::saveBoolCf(keys::kSubmitPending, !ok);
}

void quitGame() {
    engine::director().end();
}

void payBackGift(int code) {
    // Any other code still runs addCoin, with 0, which sets the gifted flag without adding
    // anything.
    addCoin(code == kPayingGiftCode ? kGiftAmount : 0);
    JiNeng::getJiNeng()->bPayBack = true;
}

void addCoin(int amount) {
    // Lives until the function returns, so both grants and the flag fall within one transaction.
    const UserDefault::Transaction oneSave;
    wallet::addCoins(amount);
    wallet::addDiamonds(amount);
    UserDefault::saveBoolCf(keys::kGifted, true);
}

void addCoinShop(int index, int amount) {
    // Checked before the cast; an index below 0 or above kDiamondsIndex grants nothing.
    if (index >= 0 && index < kItemCount) {
        wallet::addStock(static_cast<ITEM_TYPE>(index), amount, wallet::kAssumedStock);
    } else if (index == kCoinsIndex) {
        wallet::addCoins(amount);
    } else if (index == kDiamondsIndex) {
        wallet::addDiamonds(amount);
    }
}

}  // namespace natives
