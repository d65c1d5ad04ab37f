/*
 * Throws weighted random events at the game and checks after each one that it reported no fault
 * and showed no misfit text. `rampage` drives the loop: `doAnything` makes one event and a random
 * pause, and at fixed intervals the plain player takes over, to finish a fight or to prove that
 * there is a way on. All choices here come from the device's dice, so their order is part of what
 * a seed reproduces. Adding, removing or reordering a roll changes every run after it.
 */
#include "tools/monkey/Monkey.h"

#include <fmt/ranges.h>

#include <array>
#include <climits>

#include "Classes/battle/GameScene.h"
#include "Classes/comm/GameManager.h"
#include "engine/core/Log.h"
#include "tools/monkey/PlainPlayer.h"
#include "tools/monkey/Targets.h"

using engine::Vec2;

namespace monkey {
namespace {

/// Long enough for several fights in between.
constexpr int kEventsPerSearch = 500;
constexpr int kEventsPerSpell = 130;
/// Drawing costs as much as a hundred frames of logic.
constexpr int kEventsPerDrawing = 40;
/// After an event. With none, the next one falls into the same frame.
constexpr std::array kPauses = {0, 0, 1, 1, 2, 5, 12, 30, 60};

/// A little beyond the screen too, as in the borders of a letter-boxed window.
Vec2 anywhere(Device& device) {
    constexpr int kBorder = 20;
    // The roll runs from 0 to kWidth + 39, so x lies between -20 and kWidth + 19. Braces evaluate
    // from left to right, which keeps the two rolls in a fixed order.
    return {device.roll(HeadlessGame::kWidth + 2 * kBorder) - kBorder,
            device.roll(HeadlessGame::kHeight + 2 * kBorder) - kBorder};
}

Vec2 anyOf(Device& device, const Points& points) {
    return points.empty() ? anywhere(device) : device.pick(points);
}

Vec2 anyThing(Device& device) {
    return anyOf(device, things(device.scene()));
}

Vec2 anyButton(Device& device) {
    // One time in three an open dialog is ignored, and the button may then be one that lies
    // beneath it.
    engine::Node* dialog = device.oneIn(3) ? nullptr : topDialog(device.scene());
    return anyOf(device, buttons(dialog ? *dialog : device.scene()));
}

Vec2 anyTarget(Device& device) {
    // Picks a function and then calls it: three times in five a button, and one time in five each
    // for a picture or text and for a random point.
    return device.pick(std::array{anyButton, anyButton, anyButton, anyThing, anywhere})(device);
}

void dragAbout(Device& device) {
    // Rolled in a statement of its own, since the order in which call arguments are evaluated is
    // unspecified and the same seed could otherwise give another drag.
    const Vec2 from = anyTarget(device);
    device.drag(from, anyTarget(device));
}

void tapTwice(Device& device) {
    const Vec2 point = anyButton(device);
    device.tap(point);
    device.tap(point);
}

void callNative(Device& device) {
    constexpr std::array kCalls = {"callBack {0}",    "payBackGift {1}",     "payBack {1}",
                                   "addCoin {2}",     "addCoinShop {1} {2}", "payBackDaoju",
                                   "enableShowPopAD", "payBackFuhuoYes",     "payBackFuhuoNo"};
    // These three are rolled for every call, even one that uses none of them; fmt ignores
    // arguments that a format does not mention. The code runs from -1 to 12.
    const int flag = device.roll(2);
    const int code = device.roll(14) - 1;
    // One amount in thirty is an extreme value, to try overflow and negative sums. The rest are
    // from 0 to 499.
    const int amount = device.oneIn(30) ? device.pick(std::array{INT_MIN, -1, INT_MAX})  //
                                        : device.roll(500);
    device.command("native " + fmt::format(fmt::runtime(device.pick(kCalls)), flag, code, amount));
}

void quitAndRelaunch(Device& device) {
    device.command("native quitGame");
    device.relaunch();
}

/// No button leads to the shop, but the game has one.
void visitShop(Device& device) {
    // On any other screen the event passes without effect. The plus sign below turns the
    // enumerator into a plain integer for formatting.
    if (device.game().sceneId() == SCENE_FUBEN) {
        device.command(fmt::format("scene {} {} 0", +SCENE_SHOP, device.roll(2)));
    }
}

struct Event {
    int weight;
    void (*happen)(Device&);
};

// The weights add up to 806, so a relaunch comes about once in 806 of these events. Touch down,
// move and up are separate entries so that a finger can stay down across other events, or lift
// without having been down.
constexpr Event kEvents[] = {
    {330, [](Device& device) { device.tap(anyTarget(device)); }},
    {30, tapTwice},
    {80, dragAbout},
    {50, [](Device& device) { device.director().touchDown(anyTarget(device)); }},
    {40, [](Device& device) { device.director().touchMove(anyTarget(device)); }},
    {30, [](Device& device) { device.director().touchUp(anyTarget(device)); }},
    {20, [](Device& device) { device.director().touchCancel(); }},
    {25, [](Device& device) { device.director().pressBack(); }},
    {10, [](Device& device) { device.director().enterBackground(); }},
    {150, [](Device& device) { plainMove(device, Goal::Onward); }},
    {20, callNative},
    {20, visitShop},
    {1, quitAndRelaunch},
};

const Event& anyEvent(Device& device) {
    int total = 0;
    for (const Event& event : kEvents) {
        total += event.weight;
    }
    const Event* event = kEvents;
    // Walks the table, using up the roll. A roll of 365 leaves 35 after the first entry and 5
    // after the second, which is below 80, so `dragAbout` is chosen. The roll is always less than
    // the total, so the walk stops inside the table.
    for (int rest = device.roll(total); rest >= event->weight; ++event) {
        rest -= event->weight;
    }
    return *event;
}

/// The monkey alone would seldom last through a fight, and so never meet what follows a win.
void playToTheEnd(Device& device) {
    constexpr int kMostMoves = 300;
    // The result is ignored, since a fight still undecided after 300 moves is no fault. With no
    // fight loaded the condition holds at once and no move is made.
    playUntil(device, Goal::Onward, kMostMoves,
              [] { return !GameScene::loaded() || GameScene::loaded()->isDecided(); });
}

void expectAllWell(const Device& device) {
    if (const std::vector<std::string> faults = engine::takeFaults(); !faults.empty()) {
        throw std::runtime_error(fmt::format("The game reported {}", faults));
    }
    if (!device.sights.misfits.empty()) {
        throw std::runtime_error(fmt::format("These texts do not fit: {}", device.sights.misfits));
    }
}

}  // namespace

void doAnything(Device& device) {
    // In the background, half of the turns bring the game back. The others go on to the events
    // below, so input also reaches a game that is in the background.
    if (device.director().isInBackground() && device.oneIn(2)) {
        device.director().enterForeground();
    } else if (!device.oneIn(3) || !playLink(device)) {
        anyEvent(device).happen(device);
    }
    device.wait(device.pick(kPauses));
    if (device.oneIn(kEventsPerDrawing)) {
        device.game().draw();
    }
}

void rampage(Device& device, int events) {
    for (int event = 1; event <= events; ++event) {
        try {
            doAnything(device);
            // The search wins where both intervals meet, as at event 6500. It also runs after the
            // last event, so a run never ends on an unproven state.
            if (event % kEventsPerSearch == 0 || event == events) {
                findWayOn(device);
            } else if (event % kEventsPerSpell == 0) {
                playToTheEnd(device);
            }
            expectAllWell(device);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("At event {}: {}", event, error.what()));
        }
    }
}

}  // namespace monkey
