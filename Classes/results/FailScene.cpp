/*
 * Builds the lost-fight screen from ResultScreen's shared parts on entering, each part placed from
 * the one above it. Its two buttons lead to the upgrade screens, and a touch that ends on the
 * layer itself returns to choosing a fight.
 */
#include "Classes/results/FailScene.h"

#include "Classes/comm/CommFunc.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/results/ExperienceBar.h"
#include "engine/Assets.h"

using namespace engine;

namespace {

constexpr TextStyle kHintStyle{35, {243, 152, 57}};

}  // namespace

Ref<Scene> FailScene::scene(bool bFuben, int iLevel, int iWitchLevel, int iRound, int iMaxCombo) {
    assets().purge();
    return sceneOf(make<FailScene>(FightOutcome{bFuben, iLevel, iWitchLevel, iRound, iMaxCombo}));
}

void FailScene::onEnter() {
    // Holds the area tag as FightOutcome keeps it, so after a dungeon fight this is five times the
    // dungeon's number.
    UserDefault::saveIntCf(keys::kLastFightArea, fight().iLevel);

    const Sprite* title =
        addScenery({.music = sounds::kFailMusic,
                    .panelFrame = "finish_scene_fail_bg.png",
                    .titleFrame = CommFunc::getLocalPngName("finish_scene_fail", 0),
                    .titleOffset = 20});
    // Blood, experience and coins are zero after a loss, while addSummary takes the combo and the
    // rounds from the fight itself.
    const SummaryRow coins = addSummary(*title, 0, 0, 0);
    const Label* hint = addLabel(*this, CommFunc::getLocalString("result_tapgoon"), kHintStyle,
                                 {windowCentre().x, summaryBottom(coins)});
    add(make<ExperienceBar>(hint->bounds().y, /*sparkling=*/false));
    addButton(TAG_FINISH_BTN_MAGIC);
    addButton(TAG_FINISH_BTN_HERO);
    listenToTouches(0);
}

void FailScene::onTouchEnded(const Touch& /*touch*/) {
    returnToFightChoice();
}

void FailScene::doMenu(int tag) {
    playEffect(sounds::kButton);
    developHero(tag);
}
