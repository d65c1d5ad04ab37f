/*
 * Picks one sensible move at a time from what the screen shows, and repeats such moves until a
 * condition holds. `plainMove` looks for a dialog first, then for a guide, and then acts on the
 * present scene according to the goal. `playUntil` adds the waiting between moves and the limit on
 * their number, and `findWayOn` uses it twice, to the title and then to a fight. Nothing is
 * remembered between moves, so a wrong guess costs one move and the next starts afresh from the
 * screen.
 */
#include "tools/monkey/PlainPlayer.h"

#include <algorithm>

#include "Classes/battle/GameScene.h"
#include "Classes/battle/rules/BoardGeometry.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/GuideOverlay.h"
#include "Classes/comm/Keys.h"
#include "Classes/world/LevelRecords.h"
#include "Classes/world/LevelSprite.h"
#include "Classes/world/MainScene.h"
#include "Classes/world/MapScence.h"
#include "Classes/world/MapSprite.h"
#include "tools/bot/Links.h"
#include "tools/bot/Player.h"
#include "tools/monkey/Saves.h"
#include "tools/monkey/Targets.h"

using namespace engine;

namespace monkey {
namespace {

constexpr int kFramesPerMove = 30;
/// Many times what the longest tutorial and the guide after it take.
constexpr int kMovesToDeadEnd = 1500;

void tapAny(Device& device, const Points& points) {
    if (!points.empty()) {
        device.tap(device.pick(points));
    }
}

// Null both when no fight is loaded and when one is loaded but not waiting for the player.
// `findWayOn` also passes this function as a condition, where a non-null pointer counts as true.
const GameScene* waitingFight() {
    const GameScene* battle = GameScene::loaded();
    return battle && battle->isWaiting() ? battle : nullptr;
}

/// Links the tiles that a lesson leaves lit. False when they make no link.
bool linkLitTiles(Device& device) {
    const GameScene* battle = waitingFight();
    if (!battle) {
        return false;
    }
    const Points lit = litPlaces(device.scene());
    // A local view of the fight, in which each tile without a lit point in its cell is blanked
    // below. The search for links then has just the lit tiles to work with, and the fight itself
    // is not changed.
    FightView fight = battle->view();
    for (int cell = 0; cell < board::kCellCount; ++cell) {
        if (std::ranges::none_of(lit, [cell](Vec2 at) { return board::getEleIndex(at) == cell; })) {
            fight.tiles[cell].eleName = SNAME_NONE;
        }
    }
    const std::vector<bot::Link> links = bot::longestLinks(fight);
    if (!links.empty()) {
        bot::playLink(device.director(), device.pick(links));
    }
    return !links.empty();
}

/// Watches a guide's hand through its gesture, and drags from one end of it to the other.
void imitateHand(Device& device) {
    // 30 glances, 6 frames apart, watch the hand for 180 frames. This is the one move that runs
    // frames of its own.
    constexpr int kGlances = 30;
    constexpr int kGlanceFrames = 6;
    Points path;
    for (int glance = 0; glance < kGlances; ++glance) {
        std::ranges::copy(fingertips(device.scene()), std::back_inserter(path));
        device.wait(kGlanceFrames);
    }
    if (!path.empty()) {
        // The ends are the points with the largest and the smallest y, whatever the order in which
        // they were seen. Heights of 300, 510 and 420 give a drag from 510 to 300.
        const auto [low, high] = std::ranges::minmax(path, {}, [](Vec2 at) { return at.y; });
        device.drag(high, low);
    }
}

void followGuide(Device& device) {
    // Half of the time the lit tiles are tried as a link. If they make none, the move is not lost
    // but goes on to the choice below.
    if (device.oneIn(2) && linkLitTiles(device)) {
        return;
    }
    // The kind of guide is not known here, so one of four answers is picked blindly. One that
    // finds nothing to tap does nothing, and a later move rolls again.
    switch (device.roll(4)) {
        case 0: return tapAny(device, tagged(device.scene(), TAG_HELP_TEXTBOX));
        case 1: return tapAny(device, litPlaces(device.scene()));
        case 2: return imitateHand(device);
        default: return tapAny(device, buttons(device.scene()));
    }
}

void goBack(Device& device) {
    // Result screens have no use for the back key, and a tutorial must be played out.
    if (device.oneIn(2)) {
        device.director().pressBack();
    } else if (!playLink(device)) {
        tapAny(device, buttons(device.scene()));
    }
}

void enterFurthestArea(Device& device) {
    int furthest = kFirstArea;
    for (const int area : areaTags()) {
        // `areaTags` gives the areas in the order in which they open, so the last one found
        // unlocked is the furthest. With none unlocked the first area stands.
        furthest = device.store().getBool(keys::areaLocked(area)) == false ? area : furthest;
    }
    Vec2 place{};  // An area that is not selected is hidden, but can be tapped.
    device.scene().walk([&](Node& node, int /*depth*/) {
        if (dynamic_cast<MapSprite*>(&node) && node.tag() == furthest) {
            place = node.windowBounds().centre();
        }
    });
    // The area lies on another page of the map. This move just turns one page, and later moves
    // come back here until the area is in the window.
    if (place.x < 0 || place.x > windowSize().x) {
        tapAny(device, tagged(device.scene(), place.x < 0 ? TAG_MAP_PREV : TAG_MAP_NEXT));
    } else {
        device.tap(place);
    }
}

void enterOpenEntry(Device& device) {
    Points open;
    for (const LevelSprite* entry : shown<LevelSprite>(device.scene())) {
        // At the end of the road there is nothing left but to fight again.
        const bool isLastArea = entry->iArea == areaTags().back();
        if (entry->iEntryState == LEVEL_STATE_OPEN ||
            (isLastArea && isReachable(entry->iEntryState))) {
            open.push_back(entry->position());
        }
    }
    // With no entry left to fight here, goes back a screen, from where `enterFurthestArea` can
    // choose the next area.
    open.empty() ? device.director().pressBack() : tapAny(device, open);
}

void goOnward(Device& device) {
    switch (device.game().sceneId()) {
        case SCENE_MAIN: return tapAny(device, tagged(device.scene(), TAG_MAIN_PLAY));
        case SCENE_MAP: return enterFurthestArea(device);
        case SCENE_LEVEL: return enterOpenEntry(device);
        // The result is dropped: when the fight is not waiting or has no link, the move passes and
        // the frames after it let the fight go on.
        case SCENE_GAME: playLink(device); return;
        default: return goBack(device);
    }
}

}  // namespace

void plainMove(Device& device, Goal goal) {
    Node& scene = device.scene();
    // A dialog comes before everything else. Its own buttons are used, not those of the scene
    // around it.
    if (Node* dialog = topDialog(scene)) {
        tapAny(device, buttons(*dialog));
    } else if (goal == Goal::Title && device.oneIn(10)) {
        // One guide asks for its fight again after every retreat, and yields only to the key.
        device.director().pressBack();
    } else if (!tagged(scene, TAG_HELP_TEXTBOX).empty() || !fingertips(scene).empty()) {
        followGuide(device);
    } else if (device.oneIn(10)) {
        // Some notices are no more than an OK button on the screen.
        tapAny(device, buttons(scene));
    } else {
        goal == Goal::Title ? goBack(device) : goOnward(device);
    }
}

bool playLink(Device& device) {
    const GameScene* battle = waitingFight();
    if (!battle) {
        return false;
    }
    const FightView fight = battle->view();
    bot::Link link = bot::longestLink(fight, SNAME_ELE_JIAN);
    // Keeps the link of the preferred tile three times in four. Otherwise, or when there is none,
    // one of the longest links of any kind is picked, so that play varies.
    if (link.empty() || device.oneIn(4)) {
        const std::vector<bot::Link> links = bot::longestLinks(fight);
        if (links.empty()) {
            return false;
        }
        link = device.pick(links);
    }
    bot::playLink(device.director(), link);
    return true;
}

bool playUntil(Device& device, Goal goal, int mostMoves, const std::function<bool()>& condition) {
    // Random events may have left the game in the background.
    device.director().enterForeground();
    for (int move = 0; move < mostMoves; ++move) {
        // Waits before the condition is tested, so that it never judges a half-loaded screen. This
        // throws if the game stays busy. A condition that already holds costs no move.
        device.waitWhileBusy();
        if (condition()) {
            return true;
        }
        plainMove(device, goal);
        device.wait(kFramesPerMove);
    }
    return false;
}

void findWayOn(Device& device) {
    const auto isOnTitle = [&] {
        // A dialog over the title screen does not count as having arrived; it has to be answered
        // first.
        return device.game().sceneId() == SCENE_MAIN && !topDialog(device.scene());
    };
    if (!playUntil(device, Goal::Title, kMovesToDeadEnd, isOnTitle)) {
        bot::Player(device.game()).giveUp("a dead end on the way to the title");
    }
    if (!playUntil(device, Goal::Onward, kMovesToDeadEnd, waitingFight)) {
        bot::Player(device.game()).giveUp("a dead end on the way to a fight");
    }
}

}  // namespace monkey
