/*
 * Settles a won fight and leads the player on. onEnter stores the flags, stars, achievements and
 * rewards first, then builds the title, summary and buttons, and last starts the chain of
 * experience steps. The buttons lead away only when that chain has set bTouchAble. Before a normal
 * fight's screen is left, openNextMap is called, while a dungeon fight skips it. Stored flags for
 * the first fights and the magic guides decide which buttons work and where they lead.
 */
#include "Classes/results/WinScene.h"

#include <utility>

#include "Classes/comm/Achievements.h"
#include "Classes/comm/CommFunc.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/GuideOverlay.h"
#include "Classes/comm/JiNeng.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/Numbers.h"
#include "Classes/comm/ScreenFiles.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/SucItem.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/comm/Wallet.h"
#include "Classes/results/ExperienceBar.h"
#include "Classes/results/NextArea.h"
#include "Classes/world/LevelRecords.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

/// The teaching phase ends with this fight.
constexpr int kLastTeachingArea = 101;
constexpr int kLastTeachingEntry = 6;

constexpr TextStyle kHintStyle{30, colours::kAmber};
/// Between the two rows of buttons.
constexpr float kHintAboveButtons = 55;

int starsOfLastTeachingFight() {
    return starsOf(
        UserDefault::getIntCfgByKey(keys::entryState(kLastTeachingArea, kLastTeachingEntry)));
}

bool isMagicGuidePending() {
    // Either guide is enough; while one is pending, the hero and next buttons do not leave the
    // screen.
    return isFlagSet(keys::kMagicGuide) || isFlagSet(keys::kBerserkGuide);
}

/// After the first two fights the hero has nothing to develop yet.
bool isOpeningFight(const FightOutcome& fight) {
    return isFlagSet(keys::kIsFirst) ||
           (fight.iLevel == kFirstArea && (fight.iWitchLevel == 1 || fight.iWitchLevel == 3));
}

bool isFirstWinUncounted() {
    return isFlagSet(keys::kFirstWinPending) && achievements::progress(ACHIEVE_FIRST_WIN) == 0;
}

/// What the hero ended the fight with. A screen opened without a fight shows the stored blood.
int bloodLeft() {
    // Takes the value and leaves -1 behind, so a fight's blood is used once. After a fight won
    // with 37 the first call gives 37, and the next one falls back to the stored blood. Zero still
    // counts as a fight's value.
    const int won = std::exchange(JiNeng::getJiNeng()->iWinningBlood, -1);
    return won >= 0 ? won : truncateToInt(UserDefault::getFloatCfgByKey(keys::kHeroBlood));
}

void showMagicGuide(Node& screen, Vec2 magicButton) {
    // The berserk text wins when both guides are pending.
    guide::addTextBox(screen, isFlagSet(keys::kBerserkGuide) ? "helpkuangnu_0" : "helpjineng_0",
                      guide::kTextBoxY);
    guide::showMask(screen, kButtonPressedFrame, magicButton);
    guide::addHand(screen, magicButton + Vec2(60, 0));
}

}  // namespace

Ref<Scene> WinScene::scene(bool bFuben, int iLevel, int iWitchLevel, int iRound, int iMaxCombo,
                           int iStarCount, bool bFirstClear) {
    engine::log("{}---", bFuben);
    UserDefault::saveIntCf(keys::kLastFightArea, iLevel);
    return sceneOf(make<WinScene>(
        FightOutcome{bFuben, iLevel, iWitchLevel, iRound, iMaxCombo, iStarCount, bFirstClear}));
}

void WinScene::finishInterruptedWin() {
    const UserDefault::Transaction oneSave;
    // A stored star means that the last teaching fight was won, even if its result screen never
    // opened.
    if (starsOfLastTeachingFight() > 0) {
        UserDefault::saveBoolCf(keys::kTeaching, false);
    }
    openEarnedArea();
}

void WinScene::onEnter() {
    // Covers the whole method, so the flags, the rewards and the first step of the experience go
    // into one save.
    const UserDefault::Transaction oneSave;
    updateTeachingFlags();
    if (!fight().bFuben) {
        visitEntry(fight().iLevel, 1);  // An area that has been fought in has its first entry open.
        storeAreaStars(fight().iLevel);  // for the map, whichever way the player leaves
    }
    reportAchievements();
    const Rewards rewards = settleRewards(fight());
    // Paid in full before anything is drawn; the labels that count up later only show the amounts.
    wallet::earnCoins(rewards.iJinbiGet);
    wallet::addDiamonds(rewards.iZuanshiGet);

    const Sprite* title = addScenery({.music = sounds::kWinMusic,
                                      .panelFrame = "finish_secen_win_bg.png",
                                      .titleFrame = CommFunc::getLocalPngName("finish_scene_win"),
                                      .titleOffset = -10});
    titleY_ = title->y();
    showSummary(*title, rewards);
    showButtons();
    // Must come last. A step fills experienceBar_ and a level-up shows levelUpHint_, which are
    // null until showSummary and showButtons have run, and the banner rests at titleY_.
    shengji(rewards.iExperience);
}

void WinScene::loadPictures() {
    screens::loadSheetsOf(SCENE_WIN);
}

void WinScene::updateTeachingFlags() const {
    if (fight().iLevel == kLastTeachingArea && fight().iWitchLevel == kLastTeachingEntry) {
        UserDefault::saveBoolCf(keys::kTeaching, false);
        // Exactly one star on the first clear sets the flag; a better result or a replay leaves it
        // as it was.
        if (fight().bFirstClear && starsOfLastTeachingFight() == 1) {
            UserDefault::saveBoolCf(keys::kDifficultiesOpened, true);
        }
    }
    if (isFlagSet(keys::kLevelThreeHelp)) {
        UserDefault::saveBoolCf(keys::kLevelThreeHelp, false);
    }
}

void WinScene::reportAchievements() {
    // The first win is announced now, but counted only as the player goes on.
    if (isFirstWinUncounted()) {
        add(SucItem::create(ACHIEVE_FIRST_WIN), SucItem::kZ);
    }

    // The key holds both area and entry, so replaying the same dungeon task adds nothing, while
    // another one does. The mark is written only when the task was really added.
    const auto counted = keys::dungeonTaskCounted(fight().iLevel, fight().iWitchLevel);
    if (fight().bFuben && !UserDefault::getBoolCfgByKey(counted, false) &&
        achievements::state(ACHIEVE_DUNGEON_TASKS) == ACHIEVE_RUNNING) {
        achievements::add(ACHIEVE_DUNGEON_TASKS, 1, this);
        UserDefault::saveBoolCf(counted, true);
    }
}

void WinScene::showSummary(const Node& title, const Rewards& rewards) {
    const SummaryRow coins = addSummary(title, bloodLeft(), rewards.iExperience, rewards.iJinbiGet);
    // Needed before showerCoins and showerDiamonds, which place their boxes and landing points
    // from it.
    coinsAt_ = coins.value->position();
    showerCoins(*coins.value, rewards.iJinbiGet);

    const SummaryRow diamonds = addRowBelow(coins, "finish_scene_zuanshi", rewards.iZuanshiGet);
    // Only the row is taken away here; onEnter has already paid whatever diamonds the rewards
    // hold.
    if (fight().bFuben) {
        diamonds.title->setVisible(false);
        diamonds.value->remove();
    } else {
        diamonds.value->setTag(TAG_FINISH_ZUANSHI);
        // With the anchor in the lower left corner the old height no longer fits, so it is taken
        // from the title's lower edge.
        diamonds.value->setAnchor({0, 0});
        diamonds.value->setY(diamonds.title->bounds().y);
        showerDiamonds(*diamonds.value, rewards.iZuanshiGet);
    }

    experienceBar_ = add(make<ExperienceBar>(summaryBottom(coins), /*sparkling=*/true));
}

void WinScene::showButtons() {
    // A guide that the player has walked out of holds the next button, in a replay as well.
    const bool canDevelop = !isOpeningFight(fight()) || isMagicGuidePending();
    const Vec2 magicButton = addButton(TAG_FINISH_BTN_MAGIC, canDevelop)->position();
    addButton(TAG_FINISH_BTN_HERO, canDevelop);
    addButton(TAG_FINISH_BTN_NEXT);

    levelUpHint_ = addLabel(*this, CommFunc::getLocalString("result_levelup_hint"), kHintStyle,
                            {windowCentre().x, magicButton.y + kHintAboveButtons});
    // Stays hidden unless announceLevelUp shows it.
    levelUpHint_->setVisible(false);

    if (isMagicGuidePending()) {
        showMagicGuide(*this, magicButton);
    }
}

// While a magic guide is pending, the magic button is the only way on.
void WinScene::doMenu(int tag) {
    // All three must hold: both opening flags cleared and the experience fully counted. Until then
    // the magic button only clicks.
    const bool mayDevelop = !isFlagSet(keys::kIsFirst) && !isFlagSet(keys::kIsSecond) && bTouchAble;
    if (tag == TAG_FINISH_BTN_MAGIC) {
        playEffect(sounds::kButton);
        if (mayDevelop) {
            leaveToDevelop(tag);
        }
    } else if (tag == TAG_FINISH_BTN_HERO && mayDevelop) {
        bLeaving = true;
        if (!isMagicGuidePending()) {
            playEffect(sounds::kButton);
            leaveToDevelop(tag);
        }
    } else if (tag == TAG_FINISH_BTN_NEXT) {
        pressNextButton();
    }
}

void WinScene::pressNextButton() {
    engine::log("TAG_FINISH_BTN_NEXT----1");
    if (isMagicGuidePending()) {
        return;
    }
    // Set before bTouchAble is checked, so a tap during the counting already stops further coins
    // from flying. It does not leave the screen; that takes another tap once the counting is over.
    bLeaving = true;
    engine::log("TAG_FINISH_BTN_NEXT----2");
    if (bTouchAble) {
        engine::log("TAG_FINISH_BTN_NEXT----3");
        leaveByNextButton();
    }
}

void WinScene::leaveToDevelop(int tag) {
    bLeaving = true;
    if (!fight().bFuben) {
        // Has to run before developHero leaves, or the area earned by this win would not be opened
        // on this way out. The result does not matter here, as the player goes to the hero and not
        // to the map.
        openNextMap(fight().iLevel);
    }
    developHero(tag);
}

void WinScene::leaveByNextButton() {
    const UserDefault::Transaction oneSave;
    // For a dungeon fight the left side is false, so openNextMap is not even called.
    const bool bOpenNextMap = !fight().bFuben && openNextMap(fight().iLevel);
    remove();  // At once, so that a second tap before the next frame finds no button.

    GameManager& manager = *GameManager::sharedGameManager();
    // Tested before bOpenNextMap, so the first win goes to the level screen even if a map has
    // opened.
    if (!fight().bFuben && isFlagSet(keys::kIsFirst)) {
        if (isFirstWinUncounted()) {
            // No screen is passed, as reportAchievements has already shown the banner. This has to
            // precede the clearing of kFirstWinPending, without which isFirstWinUncounted would be
            // false.
            achievements::add(ACHIEVE_FIRST_WIN, 1, nullptr);
        }
        UserDefault::saveBoolCf(keys::kFirstWinPending, false);
        manager.runSceneWithID(SCENE_LEVEL, kFirstArea);
        // Cleared after the call above, so code that runs within that call still finds the flag
        // set.
        UserDefault::saveBoolCf(keys::kIsFirst, false);
    } else if (bOpenNextMap) {
        // True for the last area of the first page: with a first area of 100 and ten areas to a
        // page, that is 109.
        const bool turnsThePage = fight().iLevel == kFirstArea + kAreasPerPage - 1;
        manager.runSceneWithID(SCENE_MAP, turnsThePage ? kFirstAreaOfPage2 : kFirstArea);
    } else {
        returnToFightChoice();
    }
}
