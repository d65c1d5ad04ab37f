/*
 * Keeps the progress of both guides in UserDefault and answers from it what the player may do at
 * the moment. prepare() has to run after learning and before the slots are read, since it may end
 * a guide, move its step or empty slots. From then on setStep() carries the magic guide forward,
 * and allowsMagic() and allowsSlot() follow the stored step.
 */
#include "Classes/hero/MagicGuide.h"

#include <algorithm>

#include "Classes/comm/Keys.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/hero/MagicUpgrade.h"

namespace magicGuide {
namespace {

bool isLearned(int magic) {
    return magicLevel(ZHUDONG_SCENE, magic) > 0;
}

int slotted(keys::IntKey slotKey) {
    return UserDefault::getIntCfgByKey(slotKey, SLOT_EMPTY);
}

void emptySlotsFrom(int firstSlot) {
    for (int slot = firstSlot; slot < kSlotCount; ++slot) {
        UserDefault::saveIntCf(keys::kActiveSlot[slot], SLOT_EMPTY);
    }
}

void prepareMagicGuide() {
    if (!isLearned(kUpgradedMagic) || !isLearned(kOtherMagic)) {
        UserDefault::saveBoolCf(keys::kMagicGuide, false);
        setStep(kNone);
        return;
    }
    // Only kTapMagic and kUpgrade lie below kFillSecondSlot; where the upgrade is not possible,
    // for instance because its price cannot be paid, the player would be stuck there. Otherwise
    // step() is written back, which turns a stored -1 into 0.
    const bool mustSkipUpgrade =
        step() < kFillSecondSlot && !magicUpgrade(ZHUDONG_SCENE, kUpgradedMagic).isPossible();
    setStep(mustSkipUpgrade ? kFillSecondSlot : step());
    emptySlotsFrom(kSecondSlot);
    // A magic that is in a slot cannot be dropped into another.
    if (const int first = slotted(keys::kActiveSlot[0]);
        first == kUpgradedMagic || first == kOtherMagic) {
        UserDefault::saveIntCf(keys::kActiveSlot[0], HERO_ZHUDONG_ZHIREZHIJIAN);
    }
}

void prepareBerserkGuide() {
    const bool canBeFollowed = isLearned(HERO_ZHUDONG_KUANGNU);
    UserDefault::saveBoolCf(keys::kBerserkGuide, canBeFollowed);
    UserDefault::saveIntCf(keys::kBerserkGuideStep, canBeFollowed ? 0 : kNone);
    if (std::ranges::count(keys::kActiveSlot, HERO_ZHUDONG_KUANGNU, slotted) > 0 && canBeFollowed) {
        emptySlotsFrom(0);
    }
}

}  // namespace

Step step() {
    if (!isMagicGuideRunning()) {
        return kNone;
    }
    const int stored = UserDefault::getIntCfgByKey(keys::kMagicGuideStep);
    return stored >= kUpgrade && stored <= kLeave ? static_cast<Step>(stored) : kTapMagic;
}

void setStep(Step step) {
    UserDefault::saveIntCf(keys::kMagicGuideStep, step);
}

bool isMagicGuideRunning() {
    return isFlagSet(keys::kMagicGuide);
}

bool isBerserkGuideRunning() {
    return !isMagicGuideRunning() && isFlagSet(keys::kBerserkGuide);
}

bool isAnyRunning() {
    return isMagicGuideRunning() || isBerserkGuideRunning();
}

void prepare() {
    if (isMagicGuideRunning()) {
        prepareMagicGuide();
    }
    // Asked only now, because prepareMagicGuide() may just have cleared its flag, and the berserk
    // guide then gets its turn in the same call.
    if (isBerserkGuideRunning()) {
        prepareBerserkGuide();
    }
    if (isAnyRunning()) {
        // An unfinished equipment guide would lock the map tab, by which these guides end.
        UserDefault::saveBoolCf(keys::kEquipGuide, false);
    }
}

bool allowsMagic(int magic) {
    switch (step()) {
        case kTapMagic:
        case kFillSecondSlot: return magic == kUpgradedMagic;
        case kFillThirdSlot:
        case kOpenPassives: return magic == kOtherMagic;
        // Reached at kUpgrade, kReadPassives, kLeave and kNone: any magic will do, unless the
        // berserk guide runs.
        default: return !isBerserkGuideRunning() || magic == HERO_ZHUDONG_KUANGNU;
    }
}

bool allowsSlot(int slot) {
    switch (step()) {
        case kFillSecondSlot: return slot == kSecondSlot;
        case kFillThirdSlot: return slot == kThirdSlot;
        default: return !isBerserkGuideRunning() || slot == kSecondSlot;
    }
}

}  // namespace magicGuide
