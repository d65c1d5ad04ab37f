/// The game in a player's hands: it can be touched, watched, closed and started again.
#pragma once

#include <memory>
#include <random>
#include <string_view>

#include "engine/scene/Layer.h"
#include "hosts/headless/HeadlessGame.h"
#include "tools/monkey/Sights.h"

namespace monkey {

class Device {
public:
    /// Launches the game and runs its first frame.
    explicit Device(GameOptions gameOptions);

    /// The same on the same save, with the present `options`.
    void relaunch();

    HeadlessGame& game() { return *game_; }
    engine::Director& director() { return game_->director(); }
    engine::Store& store() { return game_->store(); }
    engine::Node& scene() { return *director().scene(); }

    /// Runs frames, and then looks at the screen.
    void wait(int frames);
    /// Whether a screen is still on its way, or behind its loading overlay.
    bool isBusy();
    /// Throws std::runtime_error if the game stays busy for good.
    void waitWhileBusy();

    /// These run no frame.
    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to);
    /// Runs a command of the driver. Throws std::runtime_error if it is refused.
    void command(std::string_view line);

    /// The player's own dice, from 0 to `bound` - 1. They leave the game's random source alone.
    int roll(int bound) { return static_cast<int>(dice_() % static_cast<unsigned>(bound)); }
    bool oneIn(int cases) { return roll(cases) == 0; }
    /// One of a list that is not empty.
    template <class List>
    auto pick(const List& list) {
        return std::data(list)[roll(static_cast<int>(std::size(list)))];
    }

    GameOptions options;
    Sights sights;

private:
    std::mt19937 dice_;
    std::unique_ptr<HeadlessGame> game_;
};

}  // namespace monkey
