/// What the Java part reports from its ranking board, its gift and its free-coins offer, and its
/// request to quit. Each may be called on any thread. Coins given here count toward no achievement.
#pragma once

#include "Classes/comm/GameIds.h"

namespace natives {

/// The indices of `addCoinShop` that follow those of the items.
inline constexpr int kCoinsIndex = kItemCount;
inline constexpr int kDiamondsIndex = kItemCount + 1;

/// The result of a score submission.
void callBack(bool ok);
/// Ends the main loop.
void quitGame();
/// The starter gift was taken; only code 12 is worth anything.
void payBackGift(int code);
/// Grants `amount` coins and as many diamonds.
void addCoin(int amount);
/// Grants items (by ITEM_TYPE), coins or diamonds.
void addCoinShop(int index, int amount);

}  // namespace natives
