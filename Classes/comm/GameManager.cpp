#include "Classes/comm/GameManager.h"

#include "Classes/battle/GameScene.h"
#include "Classes/comm/WCScene.h"
#include "Classes/hero/HeroScene.h"
#include "Classes/hero/MagicScene.h"
#include "Classes/results/FailScene.h"
#include "Classes/results/ShopScene.h"
#include "Classes/results/SuccessScene.h"
#include "Classes/results/WinScene.h"
#include "Classes/world/FubenScence.h"
#include "Classes/world/HelpScene.h"
#include "Classes/world/LevelScence.h"
#include "Classes/world/MainScene.h"
#include "Classes/world/MapScence.h"
#include "engine/Director.h"
#include "engine/core/Log.h"

namespace {

constexpr float kFadeSeconds = 1;

void refuse(SCENE_ID id) {
    engine::log("Unknown Scene ID {}", static_cast<int>(id));
}

}  // namespace

GameManager* GameManager::sharedGameManager() {
    static GameManager instance;
    return &instance;
}

template <class Factory, class... Args>
void GameManager::show(SCENE_ID id, Factory factory, Args... args) {
    current_ = id;
    engine::director().runScene(factory(args...));
}

void GameManager::runSceneWithID(SCENE_ID id) {
    switch (id) {
        case SCENE_MAIN: return show(id, MainScene::scene);
        case SCENE_FUBEN: return show(id, FubenScence::scene);
        case SCENE_SUCCESS: return show(id, SuccessScene::scene);
        case SCENE_HELP: return show(id, HelpScene::sceneHelp);
        case SCENE_WC: return show(id, WCScene::scene);
        default: return refuse(id);
    }
}

void GameManager::runSceneWithID(SCENE_ID id, int areaTag) {
    switch (id) {
        case SCENE_MAP: return show(id, MapScence::scene, areaTag);
        case SCENE_LEVEL: return show(id, LevelScence::scene, areaTag);
        default: return refuse(id);
    }
}

void GameManager::runSceneWithID(SCENE_ID id, bool showBack) {
    switch (id) {
        case SCENE_HERO: return show(id, HeroScene::scene, showBack);
        default: return refuse(id);
    }
}

void GameManager::runSceneWithID(SCENE_ID id, int tab, bool flag) {
    switch (id) {
        case SCENE_MAGIC: return show(id, MagicScene::scene, tab, flag);
        case SCENE_SHOP: return show(id, ShopScene::scene, tab, flag);
        default: return refuse(id);
    }
}

void GameManager::runSceneWithID(SCENE_ID id, bool bFuben, int iLevel, int iWitchLevel,
                                 int iStarCount) {
    switch (id) {
        case SCENE_GAME: return show(id, GameScene::scene, bFuben, iLevel, iWitchLevel, iStarCount);
        default: return refuse(id);
    }
}

void GameManager::runSceneWithIDByTransitionFade(SCENE_ID id, float /*duration*/,
                                                 const engine::Colour& colour, int iLevel,
                                                 int iWitchLevel, int iRound, int iMaxCombo,
                                                 bool bFuben, int iStarCount, bool bFirstClear) {
    if (id != SCENE_WIN && id != SCENE_FAIL) {
        return refuse(id);
    }
    current_ = id;
    const auto scene = id == SCENE_WIN
                           ? WinScene::scene(bFuben, iLevel, iWitchLevel, iRound, iMaxCombo,
                                             iStarCount, bFirstClear)
                           : FailScene::scene(bFuben, iLevel, iWitchLevel, iRound, iMaxCombo);
    engine::director().fadeToScene(scene, kFadeSeconds, colour);
}
