/// Short scripts that between them show everything on every screen. They start from the late save
/// and expect nothing of the game, so they also run on damaged content and damaged saves.
#pragma once

#include <functional>
#include <vector>

#include "tools/monkey/Device.h"

using Visit = std::function<void(monkey::Device&)>;

struct Screen {
    const char* layer;  ///< the class name of the screen
    /// The first shows most of it; the others add what differs by area, level or magic.
    std::vector<Visit> visits;
};

const std::vector<Screen>& everyScreen();
