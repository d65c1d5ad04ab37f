/// What the Java part reports from its ranking board, its gift and its free-coins offer, and its
/// request to quit. Each may be called on any thread. Coins given here count toward no achievement.
#pragma once

namespace natives {

/// The result of a score submission.
void callBack(bool ok);
/// Ends the main loop.
void quitGame();
/// The starter gift was taken; only code 12 is worth anything.
void payBackGift(int code);
/// Grants `amount` coins and as many diamonds.
void addCoin(int amount);
/// Grants items (index 0 to 4, by ITEM_TYPE), coins (5) or diamonds (6).
void addCoinShop(int index, int amount);

}  // namespace natives
