/// The run-time state that screens share but do not store (jineng: skill).
#pragma once

#include <array>
#include <atomic>
#include <vector>

#include "Classes/comm/Achievements.h"
#include "Classes/comm/GameIds.h"

/// The Java part's answer to a recovery (fuhuo) purchase.
enum FUHUO_RESULT : int { FUHUO_NONE, FUHUO_BOUGHT, FUHUO_DECLINED };

class JiNeng {
public:
    static JiNeng* getJiNeng();

    /// Gives every field its initial value, as in a new process.
    void init();

    // Only the game thread touches these.
    std::array<bool, kPassiveMagicCount> bBeidongOk{};   ///< the passive magic is learned
    std::array<bool, kActiveMagicCount> bZhudongOn{};    ///< the active magic's effect is running
    std::array<int, kSlotCount> iZhudongSlot{};          ///< the active magic in each battle slot
    std::array<int, kSlotCount> iBeidongSlot{};          ///< the passive magic in each passive slot
    std::array<int, kActiveMagicCount> iZhudongMagic{};  ///< each active magic's mana cost
    /// Each active magic's cooldown in rounds, from its row in kActiveMagics.
    std::array<int, kActiveMagicCount> iZhudongRound{};
    int zhuangbeiTableView = 0;  ///< above 3, the equipment table opens scrolled to its end
    int iSUBday = 1;             ///< days since the last daily prize; the date is asked while > 0
    ITEM_TYPE lastOrderedItem = ITEM_DUN;  ///< what the next item purchase is credited to
    int iWinningBlood = -1;  ///< what the hero won his last fight with, until its summary shows it
    std::vector<ACHIEVE_ID> waitingBanners;  ///< reached as their screen was being built anew

    // Results that natives set on any thread. A screen takes one with `exchange`, so that none is
    // lost between reading and clearing it.
    std::atomic<bool> bPayBack = false;        ///< a purchase changed coins or diamonds
    std::atomic<int> iFuhuoBack = FUHUO_NONE;  ///< see FUHUO_RESULT
    /// Item (daoju) purchases not yet credited. Once the flag bDaojuBack, it is a count
    /// here, so that purchases in quick succession are all credited.
    std::atomic<int> iDaojuBack = 0;
    std::atomic<bool> bShowPopAD = false;  ///< an interstitial advertisement is ready

private:
    JiNeng();
};
