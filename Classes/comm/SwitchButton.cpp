/*
 * Turns a drag of the thumb or a tap on the track into an on/off state. The thumb's place and the
 * state are kept apart: a drag moves only the thumb, and the state follows in setSwitchOn when the
 * touch ends. The thumb's frame and the width of the fill are derived from its place alone.
 */
#include "Classes/comm/SwitchButton.h"

#include <algorithm>

#include "Classes/comm/Widgets.h"

using namespace engine;

namespace {

/// How far from either end of the track the thumb's centre rests.
constexpr float kThumbInset = 40;

bool isStrictlyInside(const Node& node, Vec2 point) {
    const Rect box = node.bounds();
    return point.x > box.x && point.x < box.right() && point.y > box.y && point.y < box.top();
}

}  // namespace

SwitchButton::SwitchButton(std::string_view trackFrame, std::string_view fillFrame,
                           std::string thumbOnFrame, std::string thumbOffFrame, Handler onChange)
    : thumbOnFrame_(std::move(thumbOnFrame)),
      thumbOffFrame_(std::move(thumbOffFrame)),
      onChange_(std::move(onChange)),
      track_(addSprite(*this, trackFrame, {})),
      fill_(addSprite(*this, fillFrame, {})),
      thumb_(addSprite(*this, thumbOffFrame_, {})) {
    track_->setAnchor({0, 0.5f});
    fill_->setAnchor({0, 0.5f});
    proof(false);
    listenToTouches(Menu::kTouchPriority);
}

void SwitchButton::setSwitchOn(bool on, bool silent) {
    const bool changed = on != bSwitchOn;
    // An unchanged state is still redrawn when not silent, since a drag that stops short of the
    // middle must snap back to its end.
    if (changed || !silent) {
        proof(on);
    }
    // Stored before the handler runs, so that the handler reads the new state.
    bSwitchOn = on;
    if (changed && !silent && onChange_) {
        onChange_(*this);
    }
}

void SwitchButton::proof(bool on) {
    slideThumb(on ? track_->width() : 0);
}

bool SwitchButton::onTouchBegan(const Touch& touch) {
    const Vec2 point = toLocal(touch.point);
    draggingThumb_ = isStrictlyInside(*thumb_, point);
    return draggingThumb_ || isStrictlyInside(*track_, point);
}

void SwitchButton::onTouchMoved(const Touch& touch) {
    if (draggingThumb_) {
        slideThumb(thumb_->x() + toLocal(touch.point).x - toLocal(touch.previous).x);
    }
}

// A tap on the thumb counts as a drag of no length and keeps the state; only a tap on the rest of
// the track flips it.
void SwitchButton::onTouchEnded(const Touch& touch) {
    if (draggingThumb_) {
        setSwitchOn(isThumbPastMiddle(), false);
    } else if (isStrictlyInside(*track_, toLocal(touch.point))) {
        setSwitchOn(!bSwitchOn, false);
    }
}

void SwitchButton::onTouchCancelled(const Touch& /*touch*/) {
    proof(bSwitchOn);
}

void SwitchButton::slideThumb(float x) {
    // On a track 200 wide, proof's ends of 0 and 200 become 40 and 160, and from 100 on the thumb
    // counts as on.
    thumb_->setX(std::max(kThumbInset, std::min(x, track_->width() - kThumbInset)));
    thumb_->setFrame(isThumbPastMiddle() ? thumbOnFrame_ : thumbOffFrame_);
    fill_->cropToWidth(thumb_->x());
}

bool SwitchButton::isThumbPastMiddle() const {
    return thumb_->x() >= track_->width() / 2;
}
