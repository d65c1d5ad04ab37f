/// The dialog over a paused fight: retreat, fight on, or switch the sound.
#pragma once

#include <functional>

#include "Classes/comm/ModalLayer.h"

class SwitchButton;

class PauseLayer : public ModalLayer {
public:
    /// `onClose` is called when the player fights on.
    PauseLayer(std::function<void()> onRetreat, std::function<void()> onClose);

protected:
    void onEnter() override;

private:
    void doMenu(int tag);
    static void doSwitch(const SwitchButton& music);

    std::function<void()> onRetreat_;
    std::function<void()> onClose_;
};
