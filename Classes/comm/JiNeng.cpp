/*
 * Hands out one shared state object, built on the first request, and resets its fields.
 */
#include "Classes/comm/JiNeng.h"

#include "Classes/comm/Magics.h"

namespace {

/// Stands until a fight reads the real cost from the magic table.
constexpr int kInitialManaCost = 80;

}  // namespace

JiNeng* JiNeng::getJiNeng() {
    static JiNeng instance;
    return &instance;
}

JiNeng::JiNeng() {
    init();
}

void JiNeng::init() {
    bBeidongOk.fill(false);
    bZhudongOn.fill(false);
    iZhudongSlot.fill(SLOT_EMPTY);
    iBeidongSlot.fill(SLOT_EMPTY);
    iZhudongMagic.fill(kInitialManaCost);
    // Each cooldown goes to the place of the row's id, not of its position in the table; `at`
    // throws on an id outside the array.
    for (const ActiveMagic& magic : kActiveMagics) {
        iZhudongRound.at(magic.id) = magic.cooldownRounds;
    }
    zhuangbeiTableView = 0;
    iSUBday = 1;
    lastOrderedItem = ITEM_DUN;
    iWinningBlood = -1;
    waitingBanners.clear();
    bPayBack = false;
    iFuhuoBack = FUHUO_NONE;
    iDaojuBack = 0;
    bShowPopAD = false;
}
