/// Where stats reach the screen and fighters fall: the knock-out, the next monster, the win, the
/// loss and the retreat.

#include "Classes/battle/GameScene.h"
#include "Classes/battle/effects/Fanfares.h"
#include "Classes/battle/hud/StatBars.h"
#include "Classes/comm/Achievements.h"
#include "Classes/comm/CommFunc.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/comm/spriter/ScmlNode.h"

using namespace engine;

namespace {

/// At this share of his blood or less, a blow to the hero flashes the screen red.
constexpr double kDangerShare = 0.3;
/// At this share or less, a win is one on the brink.
constexpr float kBrinkShare = 0.05f;

constexpr float kFleeSeconds = 0.5f;
constexpr float kFleeToX = -300;

bool isMonsters(STAT_BAR bar) {
    return bar == TAG_BAR_BOSS_HUJIA || bar == TAG_BAR_BOSS_BLOOD;
}

}  // namespace

Gauge GameScene::gauge(STAT_BAR bar) const {
    switch (bar) {
        case TAG_BAR_HERO_HUJIA: return hero_->armour();
        case TAG_BAR_HERO_BLOOD: return hero_->blood();
        case TAG_BAR_HERO_MAGIC: return hero_->mana();
        case TAG_BAR_BOSS_HUJIA: return boss_->armour();
        case TAG_BAR_BOSS_BLOOD: return boss_->blood();
    }
    return {};
}

void GameScene::raise(STAT_BAR bar, int amount) {
    if (isDecided()) {
        return;
    }
    const int value = gauge(bar).value + amount;
    switch (bar) {
        case TAG_BAR_HERO_HUJIA: hero_->setiHuJiaProgress(value); break;
        case TAG_BAR_HERO_BLOOD: hero_->setiBloodProgress(value); break;
        case TAG_BAR_HERO_MAGIC: hero_->setiMagicProgress(value); break;
        case TAG_BAR_BOSS_HUJIA: boss_->setiHuJiaProgress(value); break;
        case TAG_BAR_BOSS_BLOOD: boss_->setiBloodProgress(value); break;
    }
    setProgress(bar, amount);
}

void GameScene::setProgress(STAT_BAR bar, int iDiference, bool bBaoji) {
    if (isDecided()) {
        return;
    }
    if (bar == TAG_BAR_HERO_MAGIC) {
        hero_->setiMagicProgress(swiftMana(hero_->mana(), Hero::magics()));
    }
    bars_->show(bar, gauge(bar));
    bars_->floatNumber(bar, iDiference, bBaoji,
                       isMonsters(bar) ? boss_->position() : hero_->position());
    if (std::exchange(bShake, false) || bBaoji) {
        spBg->run(CommFunc::getActionZhendongBG());
    }
    if (iDiference < 0 && bar != TAG_BAR_HERO_MAGIC) {
        showHurt(bar, bBaoji);
    }

    if (bar == TAG_BAR_BOSS_BLOOD && !boss_->isAlive() && bothStand()) {
        KoOut();
    } else if (bar == TAG_BAR_HERO_BLOOD && !hero_->isAlive()) {
        if (!isFirstFight_) {
            hero_->carryOverDefeat();
        }
        bars_->show(TAG_BAR_HERO_HUJIA, {});
        decide(STATE_GAME_Fail);
    }
}

void GameScene::showHurt(STAT_BAR bar, bool critical) {
    if (isMonsters(bar)) {
        if (!critical) {  // then the whole landscape shakes
            boss_->animator().run(CommFunc::getActionZhendong());
        }
        return;
    }
    hero_->animator().run(CommFunc::getActionZhendong());
    if (hero_->blood().value <= kDangerShare * hero_->blood().maximum) {
        fanfares::flashRed(*this);
    }
    tutorial().heroHurt();
}

void GameScene::KoOut() {
    iGameState = STATE_GAME_BossDead;
    restoreLink();  // a berserk strike may land with the player's next link under way
    --iBossNum;
    playEffect(sounds::kKnockOut);
    boss_->fall();
    bars_->runTo(TAG_BAR_BOSS_HUJIA, boss_->armour());
    const int monsters = setup_.monsterCount;
    after(fanfares::knockOut(*this, monsters - iBossNum, monsters), [this] {
        if (moveRunning_) {
            knockOutWaits_ = true;
        } else {
            KOBack();
        }
    });
}

void GameScene::KOBack() {
    if (isDecided()) {
        return;
    }
    if (iBossNum == 0) {
        if (!isFirstFight_) {
            hero_->carryOver();
        }
        decide(STATE_GAME_Win);
        return;
    }
    boss_->bringInNext();
    bars_->runTo(TAG_BAR_BOSS_BLOOD, boss_->blood());
    bars_->runTo(TAG_BAR_BOSS_HUJIA, boss_->armour());
    countdowns_->reload();
    iGameState = STATE_GAME_Wait;
    setPlaying();
}

void GameScene::decide(GAME_STATE outcome) {
    if (isDecided()) {
        return;
    }
    iGameState = outcome;
    bUpDate = true;
    removeChild(TAG_RECOVER_DIALOG);
    tutorial().fightDecided(outcome == STATE_GAME_Win);
}

void GameScene::loseFight() {
    hero_->animator().stopActions();
    hero_->animator().run(moveTo(kFleeSeconds, {kFleeToX, boss_->position().y}));
    fight_.showResult(false);
}

void GameScene::winFight() {
    playEffect(sounds::kShockStrike);
    const Gauge blood{hero_->blood().value, hero_->fullBlood()};
    if (blood.isFull()) {
        achievements::add(ACHIEVE_WIN_UNHURT, 1, this);
    }
    if (blood.fraction() <= kBrinkShare) {
        achievements::add(ACHIEVE_WIN_ON_THE_BRINK, 1, this);
    }
    fight_.storeWin(setup_.opens, *this);
    after(fanfares::victory(*this), [this] { fight_.showResult(true); });
}

void GameScene::back() {
    if (isDecided()) {
        return;
    }
    SoundManager::sharedSoundManager()->playBgMusic(sounds::kTitleMusic, true);
    if (!fight_.bFuben) {
        UserDefault::saveBoolCf(keys::kIsFirstOver, false);
        UserDefault::saveBoolCf(keys::kIsFirst, false);
    }
    fight_.returnToChoice();
}
