/// The game in a window: the mouse is the finger, Escape the back key, minimising the background.
#pragma once

#include "hosts/desktop/Settings.h"

/// Returns when the player leaves. Throws std::runtime_error when the game cannot start.
void playOnDesktop(const Settings& settings);
