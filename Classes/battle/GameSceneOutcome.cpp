/// What follows when a fighter falls or gives up: the knock-out, the next monster, the win, the
/// loss and the retreat.

#include "Classes/battle/FightEnd.h"
#include "Classes/battle/GameScene.h"
#include "Classes/battle/effects/Fanfares.h"
#include "Classes/battle/hud/StatBars.h"
#include "Classes/comm/Achievements.h"
#include "Classes/comm/JiNeng.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/comm/spriter/ScmlNode.h"

using namespace engine;

namespace {

/// At this share of his blood or less, a win is one on the brink.
constexpr float kBrinkShare = 0.05f;

constexpr float kFleeSeconds = 0.5f;
// Left of the screen's edge at 0, so that he runs out of sight.
constexpr float kFleeToX = -300;

}  // namespace

bool GameScene::isFirstFight() {
    return isFlagSet(keys::kIsFirst);
}

void GameScene::KoOut() {
    iGameState = STATE_GAME_BossDead;
    restoreLink();  // the next monster meets a board at rest
    // Counted down before the announcement, which gets the number of the fallen: with three
    // monsters, the first fall leaves 2 and is announced as 1 of 3.
    --iBossNum;
    if (iBossNum == 0) {
        fightEnd::prepare(true, fight_.iLevel);  // while the knock-out shows
    }
    playEffect(sounds::kKnockOut);
    boss_->fall();
    bars_->runTo(TAG_BAR_BOSS_HUJIA, boss_->armour());
    const int monsters = setup_.monsterCount;
    after(fanfares::knockOut(*this, monsters - iBossNum, monsters), [this] {
        // If a move is still running when the knock-out has been shown, the next step is only
        // noted, so that the monster is not exchanged in the middle of the move.
        if (moveRunning_) {
            knockOutWaits_ = true;
        } else {
            KOBack();
        }
    });
}

void GameScene::KOBack() {
    // The fight may have been decided while the knock-out was showing.
    if (isDecided()) {
        return;
    }
    if (iBossNum == 0) {
        if (!isFirstFight()) {
            hero_->carryOver();
        }
        decide(STATE_GAME_Win);
        return;
    }
    // The next monster must be in place before the bars and countdowns are set, since they are
    // filled from `boss_`.
    boss_->bringInNext();
    boss_->releaseIdleFiles(setup_.monsterCount);
    bars_->runTo(TAG_BAR_BOSS_BLOOD, boss_->blood());
    bars_->runTo(TAG_BAR_BOSS_HUJIA, boss_->armour());
    countdowns_->reload();
    iGameState = STATE_GAME_Wait;
    setPlaying();
}

// Only prepares for a loss and decides nothing. With 30 blood and 20 armour, a strongest hit of 50
// prepares it and one of 49 does not; `heroFalls` prepares in any case.
void GameScene::blowComing() {
    const int strongest = boss_->stats().HitMax;
    if (strongest >= hero_->blood().value + hero_->armour().value) {
        fightEnd::prepare(false, fight_.iLevel);
    }
}

void GameScene::heroFalls() {
    fightEnd::prepare(false, fight_.iLevel);
    if (!isFirstFight()) {
        hero_->carryOverDefeat();
    }
    bars_->show(TAG_BAR_HERO_HUJIA, {});
    decide(STATE_GAME_Fail);
}

// The first outcome stands and later ones are ignored. The recovery offer goes with it, so it
// cannot be taken up after the decision.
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
    // Stops what the hero is doing first, so that no earlier action competes with the flight. The
    // result is asked for at once, without waiting for the flight to end.
    hero_->animator().stopActions();
    hero_->animator().run(moveTo(kFleeSeconds, {kFleeToX, boss_->position().y}));
    fight_.showResult(false);
}

void GameScene::winFight() {
    playEffect(sounds::kShockStrike);
    const Gauge blood{hero_->getiBloodProgress(), hero_->fullBlood()};
    if (blood.isFull()) {
        achievements::add(ACHIEVE_WIN_UNHURT, 1, this);
    }
    // With 200 as full blood, 9 left is a share of 0.045 and counts, while 11 left is 0.055 and
    // does not.
    if (blood.fraction() <= kBrinkShare) {
        achievements::add(ACHIEVE_WIN_ON_THE_BRINK, 1, this);
    }
    // The first fight carries nothing over, so its summary learns the blood only from here.
    JiNeng::getJiNeng()->iWinningBlood = hero_->getiBloodProgress();
    // Comes before the fanfare, so storing the win does not wait for the animation.
    fight_.storeWin(setup_.opens, *this);
    fightEnd::loadVictory();
    after(fanfares::victory(*this), [this] { winAnimBack(); });
}

void GameScene::winAnimBack() {
    fight_.showResult(true);
}

// A decided fight cannot be left this way; its result screen follows instead.
void GameScene::back() {
    if (isDecided()) {
        return;
    }
    SoundManager::sharedSoundManager()->playBgMusic(sounds::kTitleMusic, true);
    // Retreating from an area's fight ends the first-fight state that `isFirstFight` reads; a
    // dungeon leaves it untouched.
    if (!fight_.bFuben) {
        UserDefault::saveBoolCf(keys::kIsFirstOver, false);
        UserDefault::saveBoolCf(keys::kIsFirst, false);
    }
    fight_.returnToChoice();
}
