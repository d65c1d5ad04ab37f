/// Every screen of the game, each listed once with its id and the factory that builds it.
/// GameManager serves a screen through the overload that takes its factory's arguments, and the
/// driver reads those arguments from its commands.
#pragma once

#include <tuple>
#include <type_traits>

#include "Classes/battle/GameScene.h"
#include "Classes/comm/GameManager.h"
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

namespace screens {

/// `Fades` if it is reached only through the fade, whose values begin with its factory's
/// arguments.
template <bool Fades, class... Arguments>
struct Screen {
    static constexpr bool kFades = Fades;
    /// Whether the factory takes exactly these, so that no value is converted on the way.
    template <class... Values>
    static constexpr bool kTakes = std::is_same_v<std::tuple<Arguments...>, std::tuple<Values...>>;

    SCENE_ID id;
    engine::Ref<engine::Scene> (*build)(Arguments...);
};

template <bool Fades = false, class... Arguments>
constexpr Screen<Fades, Arguments...> screen(SCENE_ID id,
                                             engine::Ref<engine::Scene> (*build)(Arguments...)) {
    return {id, build};
}

inline constexpr std::tuple kScreens = {
    screen(SCENE_MAIN, &MainScene::scene),       screen(SCENE_MAP, &MapScence::scene),
    screen(SCENE_LEVEL, &LevelScence::scene),    screen(SCENE_GAME, &GameScene::scene),
    screen(SCENE_MAGIC, &MagicScene::scene),     screen(SCENE_HERO, &HeroScene::scene),
    screen(SCENE_FUBEN, &FubenScence::scene),    screen<true>(SCENE_FAIL, &FailScene::scene),
    screen(SCENE_SHOP, &ShopScene::scene),       screen<true>(SCENE_WIN, &WinScene::scene),
    screen(SCENE_SUCCESS, &SuccessScene::scene), screen(SCENE_HELP, &HelpScene::sceneHelp),
    screen(SCENE_WC, &WCScene::scene),
};

static_assert(std::tuple_size_v<decltype(kScreens)> == SCENE_WC + 1);
static_assert(std::apply(
                  [](const auto&... each) {
                      int id = 0;
                      return ((each.id == id++) && ...);
                  },
                  kScreens),
              "each screen in the place of its id");

/// Calls `visit` with every screen, in the order of their ids.
template <class Visit>
void forEach(Visit&& visit) {
    std::apply([&](const auto&... each) { (visit(each), ...); }, kScreens);
}

}  // namespace screens
