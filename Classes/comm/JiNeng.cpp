#include "Classes/comm/JiNeng.h"

namespace {

/// Stands until a fight reads the real cost from the magic table.
constexpr int kInitialManaCost = 80;
constexpr std::array<int, kMagicCount> kCooldownRounds = {1, 5, 6, 6, 6, 4, 5, 1, 6, 5, 5};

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
    iZhudongRound = kCooldownRounds;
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
