/*
 * Ties the tree of passive magics to the saved data. Building it loads the saved flags into the
 * shared `JiNeng`, where `mayDrop` looks them up, and learning a magic saves its flag and counts
 * it toward an achievement.
 */
#include "Classes/hero/MagicBeidongLayer.h"

#include "Classes/comm/Achievements.h"
#include "Classes/comm/JiNeng.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/hero/MagicGuide.h"

MagicBeidongLayer::MagicBeidongLayer(engine::Node& screen)
    : MagicTreeLayer(BEIDONG_SCENE), screen_(screen) {
    addMagics([this](int magic) { SuccessBeiDongFirst(magic); });
    loadSlots();
    // A magic with no flag stored counts as not learned.
    for (int magic = 0; magic < kPassiveMagicCount; ++magic) {
        JiNeng::getJiNeng()->bBeidongOk[magic] =
            UserDefault::getBoolCfgByKey(keys::passiveMagicLearned(magic), false);
    }
}

bool MagicBeidongLayer::onTouchBegan(const engine::Touch& touch) {
    // The guide is asked first, so while it runs the base class never sees the touch.
    return !magicGuide::isMagicGuideRunning() && MagicTreeLayer::onTouchBegan(touch);
}

void MagicBeidongLayer::SuccessBeiDongFirst(int magic) {
    UserDefault::saveBoolCf(keys::passiveMagicLearned(magic), true);
    achievements::add(ACHIEVE_PASSIVE_LEARNED, 1, &screen_);
}

void MagicBeidongLayer::tapped(int magic) {
    if (isLearned(magic)) {
        // Only a learned magic clicks here, but the dialog opens either way.
        playEffect(sounds::kButton);
    }
    openDialog(magic);
}

bool MagicBeidongLayer::mayDrop(int magic) const {
    return !JiNeng::getJiNeng()->bBeidongOk[magic];
}
