/// The battle layer's life on the stage, its clock and its state.

#include "Classes/battle/GameScene.h"

#include "Classes/battle/hud/ItemDrawer.h"
#include "Classes/battle/hud/SkillBar.h"
#include "Classes/battle/hud/StatBars.h"
#include "Classes/battle/hud/StatusIcons.h"
#include "Classes/comm/JavaPart.h"
#include "engine/Director.h"

using namespace engine;

namespace {

/// Behind every menu and dialog.
constexpr int kTouchPriority = 1;
// Twelve frames of at least 0.05 seconds make a loop of about 0.6 seconds.
constexpr int kTileFrames = 12;
constexpr float kSecondsPerTileFrame = 0.05f;

}  // namespace

GameScene::GameScene(const FightRecord& fight)
    : fight_(fight), noTutorial_(std::make_unique<BattleTutorial>()) {}

// Defined here, where the classes that the header only declares are complete, as the unique
// pointers need for deleting them.
GameScene::~GameScene() = default;

GameScene* GameScene::loaded() {
    const Scene* running = director().scene();
    if (!running || running->children().empty()) {
        return nullptr;
    }
    auto* battle = dynamic_cast<GameScene*>(running->children().front().get());
    // The fight must be the first child of the scene, and counts as loaded once it has tiles.
    return battle && !battle->eleArray.empty() ? battle : nullptr;
}

FightView GameScene::view() const {
    const MonsterStats& monster = boss_->stats();
    return {
        .state = iGameState,
        .round = fight_.iRound,
        .monstersLeft = iBossNum,
        .hero = {hero_->blood(), hero_->armour(), hero_->mana(), hero_->striker().hit},
        .boss = {boss_->blood(), boss_->armour(), monster.hitMix, monster.HitMax},
        .countdown = {countdowns_->ROUND_HIT, countdowns_->ROUND_MAGIC, countdowns_->ROUND_CURSE},
        .tiles = tileStates()};
}

BattleTutorial& GameScene::tutorial() const {
    return tutorial_ && tutorial_->isRunning() ? *tutorial_ : *noTutorial_;
}

void GameScene::onEnter() {
    listenToTouches(kTouchPriority);
    initPopAD();
}

void GameScene::initPopAD() {
    javaPart::genPopAD();
}

void GameScene::update(float seconds) {
    takeRecoveryResult();
    cover_->setVisible(!isWaiting());
    // The flag is cleared before the ending runs, so one decision ends the fight once.
    if (std::exchange(bUpDate, false)) {
        if (iGameState == STATE_GAME_Win) {
            winFight();
        } else {
            loseFight();
        }
    }
    updateEle(seconds);
}

void GameScene::updateEle(float seconds) {
    fEleTime += seconds;
    // The remainder is dropped, and a long update moves on by a single frame: 0.12 seconds still
    // count as one step.
    if (fEleTime >= kSecondsPerTileFrame) {
        fEleTime = 0;
        iEleFrame = (iEleFrame + 1) % kTileFrames;
    }
}

void GameScene::after(float seconds, std::function<void()> action) {
    run(sequence(delay(seconds), call(std::move(action))));
}

void GameScene::whileBothStand(float seconds, std::function<void()> action) {
    // The number of monsters left stands for the present monster. If it has changed by the time
    // the delay is over, the action was meant for an earlier one and is dropped.
    after(seconds, [this, monster = iBossNum, action = std::move(action)] {
        if (bothStand() && iBossNum == monster) {
            action();
        }
    });
}

void GameScene::enterState(GAME_STATE state) {
    // Delayed steps of a move may still arrive after a knock-out, and must not overwrite its
    // state.
    if (bothStand()) {
        iGameState = state;
    }
}

void GameScene::setPlaying() {
    // Whatever the player did next would be lost if the strike then knocked the monster out.
    if (strikeUnderWay_) {
        // The request is noted, so that the turn is still owed to the player once the strike has
        // landed.
        turnWaitsForStrike_ = true;
        return;
    }
    if (bothStand()) {
        iGameState = STATE_GAME_Wait;
        tutorial().resume();
        skills_->updataMagicBtn(*hero_);
    }
}
