/// A sliding on/off switch. Its position is the middle of its track's left edge.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

/// The player drags the thumb past the middle, or taps the track. It starts off.
class SwitchButton : public engine::Layer {
public:
    using Handler = std::function<void(SwitchButton&)>;

    SwitchButton(std::string_view trackFrame, std::string_view fillFrame, std::string thumbOnFrame,
                 std::string thumbOffFrame, Handler onChange = {});

    /// Sets the state, and reports a change unless `silent`.
    void setSwitchOn(bool on, bool silent);
    /// Puts the thumb at one end, without changing the state.
    void proof(bool on);

    bool bSwitchOn = false;

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    void slideThumb(float x);
    bool isThumbPastMiddle() const;

    std::string thumbOnFrame_;
    std::string thumbOffFrame_;
    Handler onChange_;
    engine::Sprite* track_;
    engine::Sprite* fill_;
    engine::Sprite* thumb_;
    bool draggingThumb_ = false;
};
