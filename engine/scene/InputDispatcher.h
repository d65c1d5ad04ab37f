/// Hands the finger and the back key to the layers that listen. Layers may come and go meanwhile.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class InputDispatcher {
public:
    void addTouchListener(Layer& layer);
    /// The layer also hears no more of a touch that it has claimed.
    void removeTouchListener(Layer& layer);
    void addBackKeyListener(Layer& layer);
    void removeBackKeyListener(Layer& layer);

    /// One finger acts at a time: while it is down, the others are ignored until it lifts. The
    /// same finger down again, whose lift was lost, cancels its touch and begins a new one.
    void touchDown(Vec2 point, int finger);
    void touchMove(Vec2 point, int finger);
    void touchUp(Vec2 point, int finger);
    /// Ends the touch of whichever finger is down.
    void touchCancel();
    void pressBack();

private:
    using Layers = std::vector<Layer*>;

    void moveFinger(Vec2 point);
    void tellClaimants(void (Layer::*event)(const Touch&));

    /// In the order in which they are asked.
    Layers touchListeners_;
    Layers backKeyListeners_;
    Layers claimants_;
    Touch touch_;
    std::optional<int> finger_;
};

}  // namespace engine
