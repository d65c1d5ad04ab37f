/// The game as a host starts it: `director.launch(std::make_unique<GameApplication>())`.
#pragma once

#include "engine/Director.h"

class GameApplication : public engine::Application {
public:
    /// Clears the run-time state, so that a later launch in this process starts afresh.
    ~GameApplication() override;

    void launched() override;
    void enteredBackground() override;
    void enteredForeground() override;
};
