/// The player's coins, diamonds and items. The Java part grants them on threads of its own while
/// screens spend them, so each change here is one atomic step, and none can overflow.
#pragma once

#include "Classes/comm/GameIds.h"

struct Price {
    int coins = 0;
    int diamonds = 0;
};

namespace wallet {

/// What gifts and the shop take the stock of an item to be that has never been stored.
inline constexpr int kAssumedStock = 20;

int coins();
int diamonds();
/// `fallback` is the stock of an item that has never been stored.
int stock(ITEM_TYPE item, int fallback = 0);

/// These return the new amount, and count toward no achievement.
int addCoins(int amount);
int addDiamonds(int amount);
int addStock(ITEM_TYPE item, int amount, int fallback = 0);

/// Adds coins won by playing, which also count toward the coin achievements.
void earnCoins(int amount);

bool canAfford(Price price);
/// Takes the whole price, or nothing when either balance falls short.
bool pay(Price price);
/// Takes one item from the stock, unless there is none.
bool useItem(ITEM_TYPE item, int fallback = 0);

}  // namespace wallet
