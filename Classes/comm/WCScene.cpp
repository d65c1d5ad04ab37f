#include "Classes/comm/WCScene.h"

#include <utility>

#include "Classes/comm/Achievements.h"
#include "Classes/comm/CommFunc.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/JiNeng.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/comm/Widgets.h"
#include "Classes/results/WinScene.h"
#include "Classes/world/MainScene.h"
#include "engine/Assets.h"

using namespace engine;

namespace {

constexpr const char* kPicture = "welcome1_5.png";
/// The start picture keeps its full colour. What follows it has the 16-bit format that the title's
/// background leaves for good: the title's sheets, asked for before that, would otherwise look
/// finer at its first showing than whenever they are loaded again.
constexpr PixelFormat kPictureFormat = PixelFormat::RGBA8888;
constexpr PixelFormat kFormatAfter = PixelFormat::RGBA4444;

constexpr int kStartingCoins = 200;
constexpr int kStartingStock = 3;
/// Long ago, so that the first day played brings a prize.
constexpr int kStartingPrizeYear = 2014;
constexpr int kStepDismissed = 1000;
constexpr int kStepNotStarted = -1;

/// Stores the starting value of a key that is absent. Adding nothing does that in one step, which
/// cannot undo a grant that a native makes meanwhile.
void keepOr(keys::IntKey key, int startingValue) {
    UserDefault::addIntCf(key, 0, startingValue);
}

void clearFlags(std::initializer_list<keys::BoolKey> flags) {
    for (const keys::BoolKey flag : flags) {
        UserDefault::saveBoolCf(flag, false);
    }
}

void giveStartingValues() {
    keepOr(keys::kCoins, kStartingCoins);
    keepOr(keys::kDiamonds, 0);
    for (const keys::IntKey stock : keys::kItemStock) {
        keepOr(stock, kStartingStock);
    }
    keepOr(keys::kPrizeStreak, 0);
    keepOr(keys::kLastPrizeDate.day, 1);
    keepOr(keys::kLastPrizeDate.month, 1);
    keepOr(keys::kLastPrizeDate.year, kStartingPrizeYear);
    keepOr(keys::kHeroLevel, 1);
    keepOr(keys::kHeroExperience, 0);
    for (const keys::IntKey level : keys::kEquipLevel) {
        keepOr(level, 1);
    }
    keepOr(keys::kSelectedArea[0], kFirstArea);
    keepOr(keys::kSelectedArea[1], kFirstAreaOfPage2);
}

void giveStartingMagic() {
    UserDefault::saveIntCf(keys::kActiveSlot[0], HERO_ZHUDONG_ZHIREZHIJIAN);
    const auto levelKey = keys::activeMagicLevel(HERO_ZHUDONG_ZHIREZHIJIAN);
    if (UserDefault::getIntCfgByKey(levelKey) < 1) {
        UserDefault::saveIntCf(levelKey, 1);
        // The magic screen counts only the ten that it teaches itself.
        achievements::add(ACHIEVE_ACTIVE_LEARNED, 1, nullptr);
    }
    for (int magic = 0; magic < kPassiveMagicCount; ++magic) {
        UserDefault::saveBoolCf(keys::passiveMagicLearned(magic), false);
    }
}

/// Runs at every start until the first fight is won.
void setUpFirstRun() {
    const UserDefault::Transaction oneSave;
    giveStartingValues();
    giveStartingMagic();
    UserDefault::saveBoolCf(keys::kMusic, true);
    UserDefault::saveIntCf(keys::kMapPage, kFirstArea);
    UserDefault::saveIntCf(keys::entryState(kFirstArea, 1), LEVEL_STATE_OPEN);
    UserDefault::saveIntCf(keys::kLastFightArea, kFirstArea);
    UserDefault::saveIntCf(keys::kIsSecondStep, 0);
    UserDefault::saveIntCf(keys::kIsThirdStep, 0);
    UserDefault::saveBoolCf(keys::kTeaching, true);
    clearFlags({keys::kIsSecond, keys::kIsThird, keys::kBerserkTaught, keys::kRecoveryGuideDone,
                keys::kHeroNewLook, keys::kDifficultiesOpened});
}

/// No guide survives a restart half-way.
void resetGuides() {
    const UserDefault::Transaction oneSave;
    for (const auto& [flag, step] : {std::pair(keys::kIsSecond, keys::kIsSecondStep),
                                     std::pair(keys::kIsThird, keys::kIsThirdStep)}) {
        if (isFlagSet(flag)) {
            UserDefault::saveBoolCf(flag, false);
            UserDefault::saveIntCf(step, kStepDismissed);
        }
    }
    clearFlags({keys::kLevelTwoHelp, keys::kLevelThreeHelp, keys::kLevelFourHelp,
                keys::kRecoveryGuide, keys::kChestGuide, keys::kEquipGuide, keys::kMagicGuide,
                keys::kBerserkGuide, keys::USET_KEY_HELP_KUANGNU_TEACH, keys::kAreaJustOpened});
    UserDefault::saveIntCf(keys::kMagicGuideStep, kStepNotStarted);
    UserDefault::saveIntCf(keys::kBerserkGuideStep, kStepNotStarted);
}

}  // namespace

Ref<Scene> WCScene::scene() {
    return sceneOf(make<WCScene>());
}

void WCScene::prefetch() {
    assets().setPixelFormat(kPictureFormat);
    assets().prefetchTexture(kPicture);
    assets().setPixelFormat(kFormatAfter);
    MainScene::prefetch();
    // Any screen may announce an achievement, and the achievements' screen lists them all.
    achievements::prefetchRows();
    // The texts that screens look up by key.
    assets().prefetchPropertyList(CommFunc::getLocalDictionary("Language/language"));
}

WCScene::WCScene() {
    assets().setPixelFormat(kPictureFormat);
    Sprite* picture = add(make<Sprite>(assets().picture(kPicture)));
    assets().setPixelFormat(kFormatAfter);
    picture->setPosition(windowCentre());
    if (picture->width() > 0 && picture->height() > 0) {
        picture->setScale(windowSize() / picture->size());
    }
    run(sequence(call(initSystem), call(goMain)));
}

void WCScene::initSystem() {
    // What the start changes is written in one go, which waits for the disk once.
    const UserDefault::Transaction oneSave;
    SoundManager::sharedSoundManager()->initData();
    if (isFlagSet(keys::kIsFirst)) {
        setUpFirstRun();
    }

    UserDefault::saveBoolCf(keys::kVideo, true);
    resetGuides();
    WinScene::finishInterruptedWin();
    for (int magic = 0; magic < kPassiveMagicCount; ++magic) {
        JiNeng::getJiNeng()->bBeidongOk[magic] =
            UserDefault::getBoolCfgByKey(keys::passiveMagicLearned(magic), false);
    }
    if (UserDefault::getBoolCfgByKey(keys::kIsFirstOver, false)) {
        UserDefault::saveBoolCf(keys::kIsFirst, false);
    }
    UserDefault::saveBoolCf(keys::kIsFirstOver, false);
}

void WCScene::goMain() {
    GameManager::sharedGameManager()->runSceneWithID(SCENE_MAIN);
}
