/// The stored state of the magic screen's two guides. The magic guide has the player upgrade one
/// magic and put two into slots; the berserk guide has them put the berserk magic into a slot.
#pragma once

#include "Classes/comm/GameIds.h"

namespace magicGuide {

/// The magic guide's steps. The numbers are stored.
enum Step : int {
    kNone = -1,
    kTapMagic = 0,
    kUpgrade = 2,
    kFillSecondSlot = 3,
    kFillThirdSlot = 4,
    kOpenPassives = 5,
    kReadPassives = 6,
    kLeave = 7,
};

inline constexpr int kUpgradedMagic = HERO_ZHUDONG_ZHENJI;
inline constexpr int kOtherMagic = HERO_ZHUDONG_ZHUFU;
inline constexpr int kSecondSlot = 1;
inline constexpr int kThirdSlot = 2;

/// kNone unless the magic guide runs; a guide that is armed but not begun is at its first step.
Step step();
void setStep(Step step);
bool isMagicGuideRunning();
/// When both are armed, the magic guide goes first.
bool isBerserkGuideRunning();
bool isAnyRunning();

/// Readies the store for the guide that is armed, once the hero has learned what they can: skips
/// or ends what the player could not do, and frees the slots and magics that the guide needs.
void prepare();

/// Whether the running guide lets the player pick this magic up, and drop one into this slot.
bool allowsMagic(int magic);
bool allowsSlot(int slot);

}  // namespace magicGuide
