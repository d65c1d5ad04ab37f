/*
 * Moves the bot between screens by tapping what is on them. goTo takes one step at a time, chosen
 * from the screen showing now and the one wanted, until the two match. goToArea builds on it: it
 * goes to the map, turns to the area's page and taps a point that belongs to that area alone. Each
 * step waits for the screen it leads to, so the next choice is made from where the bot has really
 * arrived.
 */
#include "tools/bot/Travel.h"

#include "Classes/comm/ButtonLayer.h"
#include "Classes/world/LevelScence.h"
#include "Classes/world/MainScene.h"
#include "Classes/world/MapScence.h"
#include "Classes/world/MapSprite.h"
#include "Classes/world/Pages.h"

using namespace engine;

namespace bot {
namespace {

void press(Player& player, int tag, SCENE_ID leadsTo) {
    player.tap(player.find<MenuItem>(tag));
    player.waitFor(leadsTo);
}

/// The bar's tab that opens `screen`, or else the map's.
TAB_ID tabOpening(SCENE_ID screen) {
    for (const TAB_ID tab : {TAG_TAB_HERO, TAG_TAB_MAGIC, TAG_TAB_TASK}) {
        if (screenOf(tab) == screen) {
            return tab;
        }
    }
    return TAG_TAB_MAP;
}

void pressTab(Player& player, SCENE_ID screen) {
    const TAB_ID tab = tabOpening(screen);
    // The bar's ground shares the tag of the first tab, and lies under it.
    Node* button = nullptr;
    // The walk keeps the last node with the tag instead of stopping at the first, so the tab
    // replaces the ground found before it.
    player.find<ButtonLayer>().walk(
        [&](Node& node, int /*depth*/) { button = node.tag() == tab ? &node : button; });
    player.tap(*button);
    player.waitFor(screen);
}

/// Takes one step of the way.
void approach(Player& player, SCENE_ID screen) {
    switch (player.screen()) {
        case SCENE_MAIN: return press(player, TAG_MAIN_PLAY, SCENE_MAP);
        case SCENE_SUCCESS: player.pressBack(); return player.waitFor(SCENE_MAIN);
        // Apart from the hero, everything is reached by way of the map. From a level to the title,
        // goTo takes two rounds: back to the map, then back to the title.
        case SCENE_LEVEL:
            return screen == SCENE_HERO ? press(player, TAG_LEVEL_HERO, SCENE_HERO)
                                        : press(player, TAG_LEVEL_BACK, SCENE_MAP);
        case SCENE_MAP:
            return screen == SCENE_MAIN ? press(player, TAG_MAP_BACK, SCENE_MAIN)
                                        : pressTab(player, screen);
        default: return pressTab(player, screen == SCENE_MAIN ? SCENE_MAP : screen);
    }
}

/// Touch boxes overlap, and the earliest area wins: this finds a point that means the given one.
Vec2 pointOnArea(Player& player, int areaTag) {
    const int page = areaPage(areaTag) - 1;
    const Node& ground = *player.find<ScrollView>().container();
    const Vec2 centre = ground.child<MapSprite>(areaTag)->windowBounds().centre();
    const auto isFree = [&](Vec2 point) {
        // The search starts at the area's tag less its index. With index 3 it tests the three tags
        // before this one; with index 0 it tests none, and the centre is free at once.
        for (int earlier = areaTag - areaIndex(areaTag); earlier < areaTag; ++earlier) {
            if (ground.child<MapSprite>(earlier)->isInside(point, page)) {
                return false;
            }
        }
        return true;
    };
    for (const Vec2& offset : {Vec2{0, 0}, {0, 40}, {0, -40}, {40, 0}, {-40, 0}}) {
        if (isFree(centre + offset)) {
            return centre + offset;
        }
    }
    player.giveUp("its neighbours cover area " + std::to_string(areaTag));
}

}  // namespace

void goTo(Player& player, SCENE_ID screen) {
    while (player.screen() != screen) {
        approach(player, screen);
        player.dismissMessages();
    }
}

void goToArea(Player& player, int areaTag) {
    // The screen alone is not enough, since the level selection may be showing another area. In
    // that case the way leads back over the map.
    if (player.screen() == SCENE_LEVEL && player.find<LevelSprite>().iArea == areaTag) {
        return;
    }
    goTo(player, SCENE_MAP);
    if (const Node* arrow =
            player.sees<MenuItem>(areaPage(areaTag) == 1 ? TAG_MAP_PREV : TAG_MAP_NEXT)) {
        player.tap(*arrow);
        // pointOnArea measures the area's place in the window, so the page must have come to rest
        // first.
        player.wait(2 * kPageTurnSeconds);
    }
    const Vec2 point = pointOnArea(player, areaTag);
    if (!player.sees<MapSprite>(areaTag)) {
        player.tap(point);  // The first tap only lights it up.
    }
    player.tap(point);
    player.waitFor(SCENE_LEVEL);
    player.dismissMessages();
}

}  // namespace bot
