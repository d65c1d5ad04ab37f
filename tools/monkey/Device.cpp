/*
 * Holds one running headless game and passes a player's gestures on to its director. Touches run
 * no frame by themselves; `wait` steps the game and then lets the sights look at the result.
 * `relaunch` replaces the whole game object, so a reference got earlier from `game`, `director`,
 * `store` or `scene` must not be used after it.
 */
#include "tools/monkey/Device.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "Classes/comm/LodingLayer.h"
#include "tools/drive/Driver.h"
#include "tools/monkey/Targets.h"

using engine::Vec2;

namespace monkey {

// `options` is declared before `dice_` and so is filled first, which lets the dice take the seed
// from it before `relaunch` raises it.
Device::Device(GameOptions gameOptions) : options(std::move(gameOptions)), dice_(options.seed) {
    relaunch();
}

void Device::relaunch() {
    // Destroys the old game before the new one is built. Assignment alone would have both alive
    // for a moment, on the same save.
    game_.reset();
    game_ = std::make_unique<HeadlessGame>(options);
    ++options.seed;  // or every launch would deal the same boards
    wait(1);
}

void Device::wait(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        game_->step();
    }
    sights.look(scene());
    // Nobody reads these, and over a long run they would pile up.
    game_->audio().takePlayed();
    game_->java().takeCalls();
}

bool Device::isBusy() {
    return director().isSwitchingScene() || !shown<LodingLayer>(scene()).empty();
}

void Device::waitWhileBusy() {
    constexpr int kGlanceFrames = 5;
    constexpr int kMostGlances = 200;
    // Tests before it waits, so an idle game runs no frame. A busy one gets 200 glances of 5
    // frames, 1000 frames in all, before the throw.
    for (int glances = 0; isBusy(); ++glances) {
        if (glances == kMostGlances) {
            throw std::runtime_error(fmt::format("Scene {} never loads", game_->sceneId()));
        }
        wait(kGlanceFrames);
    }
}

void Device::tap(Vec2 point) {
    director().touchDown(point);
    director().touchUp(point);
}

void Device::drag(Vec2 from, Vec2 to) {
    constexpr int kMoves = 8;
    director().touchDown(from);
    // Counts from 1 to 8, so the last move lands exactly on `to` before the finger lifts. From x 0
    // to x 80 the moves are at 10, 20 and so on up to 80.
    for (int move = 1; move <= kMoves; ++move) {
        director().touchMove(from + (to - from) * (static_cast<float>(move) / kMoves));
    }
    director().touchUp(to);
}

void Device::command(std::string_view line) {
    if (const nlohmann::json answer = execute(*game_, line); answer["ok"] != true) {
        throw std::runtime_error(fmt::format("'{}' failed: {}", line, answer["error"].dump()));
    }
}

}  // namespace monkey
