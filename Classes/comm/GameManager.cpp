#include "Classes/comm/GameManager.h"

#include <utility>

#include "Classes/comm/ScreenFiles.h"
#include "Classes/comm/Screens.h"
#include "engine/Director.h"
#include "engine/core/Log.h"

namespace {

constexpr float kFadeSeconds = 1;

void refuse(SCENE_ID id) {
    engine::log("Unknown Scene ID {}", static_cast<int>(id));
}

/// What a screen shows begins to decode as it is asked for, on all the loader's workers at once;
/// most of it is on its way already, asked for by the screen before. The fight loads its own.
void prefetchForSwitch(SCENE_ID id) {
    if (id != SCENE_GAME) {
        screens::prefetch(id);
    }
}

/// Once the screen before has left, the new one keeps what it and its next screens show.
engine::Ref<engine::Scene> keepingWhatItShows(SCENE_ID id, engine::Ref<engine::Scene> scene) {
    scene->setReadyHandler([id] { screens::keepOnlyWhat(id); });
    return scene;
}

/// Calls `build` with as many of `values` as it takes, from the first on.
template <class... Arguments, class... Values>
engine::Ref<engine::Scene> buildFrom(engine::Ref<engine::Scene> (*build)(Arguments...),
                                     const std::tuple<Values...>& values) {
    return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        return build(std::get<Index>(values)...);
    }
    (std::index_sequence_for<Arguments...>{});
}

}  // namespace

GameManager* GameManager::sharedGameManager() {
    static GameManager instance;
    return &instance;
}

template <class Factory, class... Args>
void GameManager::show(SCENE_ID id, Factory factory, Args... args) {
    current_ = id;
    prefetchForSwitch(id);
    engine::director().runScene(keepingWhatItShows(id, factory(args...)));
}

template <class... Values>
void GameManager::serve(SCENE_ID id, Values... values) {
    bool served = false;
    screens::forEach([&](const auto& screen) {
        using Screen = std::decay_t<decltype(screen)>;
        if constexpr (!Screen::kFades && Screen::template kTakes<Values...>) {
            if (screen.id == id && !served) {
                served = true;
                show(id, screen.build, values...);
            }
        }
    });
    if (!served) {
        refuse(id);
    }
}

void GameManager::runSceneWithID(SCENE_ID id) {
    serve(id);
}

void GameManager::runSceneWithID(SCENE_ID id, int areaTag) {
    serve(id, areaTag);
}

void GameManager::runSceneWithID(SCENE_ID id, bool showBack) {
    serve(id, showBack);
}

void GameManager::runSceneWithID(SCENE_ID id, int tab, bool flag) {
    serve(id, tab, flag);
}

void GameManager::runSceneWithID(SCENE_ID id, bool bFuben, int iLevel, int iWitchLevel,
                                 int iStarCount) {
    serve(id, bFuben, iLevel, iWitchLevel, iStarCount);
}

void GameManager::runSceneWithIDByTransitionFade(SCENE_ID id, float /*duration*/,
                                                 const engine::Colour& colour, int iLevel,
                                                 int iWitchLevel, int iRound, int iMaxCombo,
                                                 bool bFuben, int iStarCount, bool bFirstClear) {
    // Each fading screen's factory takes the first of these.
    const std::tuple values{bFuben,    iLevel,     iWitchLevel, iRound,
                            iMaxCombo, iStarCount, bFirstClear};
    engine::Ref<engine::Scene> scene;
    screens::forEach([&](const auto& screen) {
        if constexpr (std::decay_t<decltype(screen)>::kFades) {
            if (screen.id == id) {
                scene = buildFrom(screen.build, values);
            }
        }
    });
    if (!scene) {
        return refuse(id);
    }
    current_ = id;
    prefetchForSwitch(id);
    engine::director().fadeToScene(keepingWhatItShows(id, scene), kFadeSeconds, colour);
}
