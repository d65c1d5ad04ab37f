#include "Classes/comm/GameApplication.h"

#include "Classes/comm/Equip.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/JiNeng.h"
#include "Classes/comm/WCScene.h"
#include "Classes/comm/spriter/SpriterDataManager.h"
#include "engine/platform/AudioOutput.h"

namespace {

constexpr float kDesignWidth = 640;
constexpr float kDesignHeight = 960;
constexpr float kFrameSeconds = 1.0f / 60;

}  // namespace

// Cleared here and not at launch, so that a purchase reported before the launch is kept.
GameApplication::~GameApplication() {
    JiNeng::getJiNeng()->init();
    *Equip::SharedEquip() = {};
    SpriterDataManager::sharedSpriterDataManager()->clear();
}

void GameApplication::launched() {
    engine::director().setDesignSize({kDesignWidth, kDesignHeight});
    engine::director().setFrameInterval(kFrameSeconds);
    // The shaders are readied while the workers decode the first pictures.
    WCScene::prefetch();
    engine::director().readyShaders();
    GameManager::sharedGameManager()->runSceneWithID(SCENE_WC);
}

void GameApplication::enteredBackground() {
    engine::services().audio->pauseMusic();
    engine::services().audio->pauseEffects();
}

void GameApplication::enteredForeground() {
    engine::services().audio->resumeMusic();
    engine::services().audio->resumeEffects();
}
