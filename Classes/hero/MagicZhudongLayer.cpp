/*
 * Adds the guides and the achievements to the shared tree: the base class asks here what may be
 * picked and dropped, and a filled slot moves the running guide on. Prompts go to the screen's
 * overlay, while the hand that shows a drag is a child of this layer. With no guide running, the
 * one limit left is that a magic may not lie in two slots.
 */
#include "Classes/hero/MagicZhudongLayer.h"

#include <algorithm>

#include "Classes/comm/Achievements.h"
#include "Classes/comm/GuideOverlay.h"
#include "Classes/comm/JiNeng.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/hero/MagicGuide.h"
#include "Classes/hero/MagicScene.h"
#include "Classes/hero/MagicTreeLayout.h"

using namespace magicGuide;

MagicZhudongLayer::MagicZhudongLayer(MagicScene& screen)
    : MagicTreeLayer(ZHUDONG_SCENE), screen_(screen) {
    // prepare() ends a guide whose magics are not learned, so learning comes first. It also
    // empties slots in the store, so loadSlots() has to follow it.
    addMagics([this](int magic) { SuccessZhuDongFirst(magic); });
    prepare();
    loadSlots();
    if (step() == kFillSecondSlot) {
        showDrag(kUpgradedMagic, kSecondSlot);
    } else if (isBerserkGuideRunning()) {
        showDrag(HERO_ZHUDONG_KUANGNU, kSecondSlot);
    }
}

void MagicZhudongLayer::showDrag(int magic, int slot) {
    if (!child(TAG_HELP_HAND)) {
        guide::addHand(*this, {});
    }
    guide::showDrag(*this, positionOf(magic), magicTree::slotCentre(slot, size()));
}

void MagicZhudongLayer::SuccessZhuDongFirst(int magic) {
    const UserDefault::Transaction oneSave;
    achievements::add(ACHIEVE_ACTIVE_LEARNED, 1, &screen_);
    // A magic with a single level is mastered as soon as it is learned, since no upgrade will
    // follow.
    if (maxMagicLevel(ZHUDONG_SCENE, magic) == 1) {
        achievements::add(ACHIEVE_ACTIVE_MASTERED, 1, &screen_);
    }
}

void MagicZhudongLayer::tapped(int magic) {
    playEffect(sounds::kButton);
    if (step() == kFillSecondSlot || step() == kFillThirdSlot || isBerserkGuideRunning()) {
        return;  // These ask for a drag.
    }
    if (step() == kTapMagic) {
        setStep(kUpgrade);
        guide::setShown(screen_, {TAG_HELP_HAND}, false);
        guide::setText(screen_, "helpjineng_2");
    }
    openDialog(magic);
}

bool MagicZhudongLayer::isMagicCheckde(int magic) {
    return std::ranges::count(JiNeng::getJiNeng()->iZhudongSlot, magic) > 0;
}

bool MagicZhudongLayer::mayPick(int magic) const {
    return allowsMagic(magic);
}

bool MagicZhudongLayer::mayDrop(int magic) const {
    // At kTapMagic a drop is refused, as the guide waits for a tap, although the upgraded magic
    // can be picked up.
    return !isMagicCheckde(magic) && step() != kTapMagic;
}

bool MagicZhudongLayer::slotAccepts(int slot) const {
    return allowsSlot(slot);
}

// A guide lets a magic into no other slot than the one that it asks for.
void MagicZhudongLayer::slotFilled() {
    guide::setShown(*this, {TAG_HELP_HAND}, false);
    if (step() == kFillSecondSlot) {
        setStep(kFillThirdSlot);
        guide::setText(screen_, "helpjineng_4");
        showDrag(kOtherMagic, kThirdSlot);
    } else if (step() == kFillThirdSlot) {
        setStep(kOpenPassives);
        screen_.helpBeidongChange();
    } else if (isBerserkGuideRunning()) {
        screen_.helpKuangnuChange();
    }
}
