/// The recovery that a weakened hero is offered before the first move, and the one that the Java
/// part may report at any time.

#include "Classes/battle/GameScene.h"
#include "Classes/battle/dialogs/RecoveryDialog.h"
#include "Classes/comm/Achievements.h"
#include "Classes/comm/JiNeng.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/UserDefault.h"

using namespace engine;

bool GameScene::needsRecovery() const {
    const bool weakened = hero_->blood().isAtMostHalf() || hero_->armour().isAtMostHalf();
    return weakened && tutorial().allowsRecovery();
}

void GameScene::addresFinishFN() {
    if (iGameState == STATE_GAME_Loading && needsRecovery()) {
        add(make<RecoveryDialog>([this](MenuItem& item) { doMenu(item.tag()); }), depth::kRecovery,
            TAG_RECOVER_DIALOG);
    } else {
        beginFight();
    }
}

void GameScene::beginFight() {
    if (iGameState == STATE_GAME_Loading) {
        removeChild(TAG_RECOVER_DIALOG);
        tutorial().begin();
        setPlaying();
    }
}

void GameScene::buyRecovery() {
    // The transaction ends before the Java part is called, which may write to the store itself.
    if (const UserDefault::Transaction oneSave; wallet::pay(RecoveryDialog::price())) {
        ++fight_.iFuhuoJinbi;
        recover();
        return;
    }
    playEffect(sounds::kButton);
    offerFreeCoins([this] {
        if (auto* dialog = child<RecoveryDialog>(TAG_RECOVER_DIALOG)) {
            dialog->showWhetherAffordable();
        }
    });
}

void GameScene::takeRecoveryResult() {
    const bool atRest =
        isWaiting() || iGameState == STATE_GAME_Loading || iGameState == STATE_GAME_Dialog;
    if (!isDecided() && !(atRest && linkEleArray.empty())) {
        return;
    }
    // A decided fight takes the result too, so that it does not fall on the next one.
    const int result = JiNeng::getJiNeng()->iFuhuoBack.exchange(FUHUO_NONE);
    if (result == FUHUO_BOUGHT && !isDecided()) {
        recover();
        hero_->carryOver();
    } else if (result == FUHUO_DECLINED && child(TAG_RECOVER_DIALOG)) {
        // Only the offer on the screen can be declined: an answer from before it, or from another
        // fight, is dropped.
        decide(STATE_GAME_Fail);
    }
}

void GameScene::recover() {
    playEffect(sounds::kChest);
    countdowns_->reload();
    boss_->animBossNormal();
    hero_->animHeroNormal();
    hero_->setiBloodProgress(hero_->blood().maximum);
    hero_->setiHuJiaProgress(hero_->armour().maximum);
    setProgress(TAG_BAR_HERO_BLOOD);
    setProgress(TAG_BAR_HERO_HUJIA);
    hero_->carryOverHealth();
    SuccessFuhuo();
    beginFight();
}

void GameScene::SuccessFuhuo() {
    const UserDefault::Transaction oneSave;
    achievements::add(ACHIEVE_RECOVERIES_30, 1, this);
    achievements::add(ACHIEVE_RECOVERIES_100, 1, this);
}
