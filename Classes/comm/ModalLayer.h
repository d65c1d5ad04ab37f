/// The base of the dialogs: while one is up it takes every touch, and works its sprite buttons.
#pragma once

#include "Classes/comm/SpriteButtons.h"
#include "engine/scene/Layer.h"

class ModalLayer : public engine::Layer {
public:
    /// Ahead of the menus, behind the loading overlay.
    static constexpr int kTouchPriority = -129;

protected:
    explicit ModalLayer(int touchPriority = kTouchPriority) { listenToTouches(touchPriority); }

    /// Darkens the screen behind whatever is added afterwards.
    void addBackdrop(int opacity = 127) {
        add(engine::make<engine::ColourLayer>(engine::kBlack, opacity));
    }

    SpriteButtons& buttons() { return buttons_; }

    bool onTouchBegan(const engine::Touch& touch) override {
        buttons_.touchBegan(touch.point);
        return true;
    }
    void onTouchMoved(const engine::Touch& touch) override { buttons_.touchMoved(touch.point); }
    void onTouchEnded(const engine::Touch& touch) override { buttons_.touchEnded(touch.point); }
    void onTouchCancelled(const engine::Touch& /*touch*/) override { buttons_.cancel(); }

private:
    SpriteButtons buttons_;
};
