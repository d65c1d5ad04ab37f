/// Opens the Java part's free-coins offer when the player is short of coins or of an item (daoju),
/// and leaves a back button in the battle's corner for when he returns from it.
#pragma once

#include <functional>

#include "engine/scene/Layer.h"

class GameDaojuUpLayer : public engine::Layer {
public:
    /// Takes no price (`iFuhuoPrice`): the offer would not read one.
    explicit GameDaojuUpLayer(std::function<void()> onBack);

protected:
    void onEnter() override;

private:
    void doMenu();

    std::function<void()> onBack_;
};
