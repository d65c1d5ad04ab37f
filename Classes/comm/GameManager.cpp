#include "Classes/comm/GameManager.h"

#include "Classes/comm/WCScene.h"
#include "engine/Director.h"
#include "engine/core/Log.h"

namespace {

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
        case SCENE_WC: return show(id, WCScene::scene);
        default: return refuse(id);
    }
}

void GameManager::runSceneWithID(SCENE_ID id, [[maybe_unused]] int areaTag) {
    switch (id) {
        default: return refuse(id);
    }
}

void GameManager::runSceneWithID(SCENE_ID id, [[maybe_unused]] bool showBack) {
    switch (id) {
        default: return refuse(id);
    }
}

void GameManager::runSceneWithID(SCENE_ID id, [[maybe_unused]] int tab,
                                 [[maybe_unused]] bool flag) {
    switch (id) {
        default: return refuse(id);
    }
}

void GameManager::runSceneWithID(SCENE_ID id, [[maybe_unused]] bool bFuben,
                                 [[maybe_unused]] int iLevel, [[maybe_unused]] int iWitchLevel,
                                 [[maybe_unused]] int iStarCount) {
    switch (id) {
        default: return refuse(id);
    }
}

void GameManager::runSceneWithIDByTransitionFade(SCENE_ID id, float, const engine::Colour&, int,
                                                 int, int, int, bool, int, bool) {
    refuse(id);
}
