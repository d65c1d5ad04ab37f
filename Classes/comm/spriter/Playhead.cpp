#include "Classes/comm/spriter/Playhead.h"

#include <algorithm>

namespace SCMLHelper {

namespace {

constexpr float kFullTurn = 360;

float turn(float from, float to, bool counterClockwise, float factor) {
    float sweep = to - from;
    if (counterClockwise && sweep < 0) {
        sweep += kFullTurn;
    } else if (!counterClockwise && sweep > 0) {
        sweep -= kFullTurn;
    }
    const float angle = from + sweep * factor;
    return angle >= kFullTurn ? angle - kFullTurn : angle;
}

Object blend(const Key& from, const Key& to, float factor) {
    Object pose = from.objects[0];
    const Object& target = to.objects[0];
    for (const auto value : {&Object::x, &Object::y, &Object::scale_x, &Object::scale_y,
                             &Object::alpha, &Object::pivot_x, &Object::pivot_y}) {
        pose.*value += (target.*value - pose.*value) * factor;
    }
    pose.angle = turn(pose.angle, target.angle, from.spinCounterClockwise, factor);
    return pose;
}

}  // namespace

Playhead::Playhead(const Animation& animation, bool loop) : animation_(&animation), loop_(loop) {}

bool Playhead::advance(float seconds) {
    time_ += seconds;
    if (loop_ && time_ >= animation_->length) {
        time_ = 0;
        key_ = 0;
    }
    if (const auto next = nextKey(); next && time_ >= timeOfNextKey(*next)) {
        key_ = *next;
    }
    return nextKey().has_value();
}

std::span<const ObjectRef> Playhead::parts() const {
    const auto& keys = animation_->mainline.keys;
    return keys.empty() ? std::span<const ObjectRef>() : keys[key_].objectRefs;
}

std::optional<Object> Playhead::pose(std::size_t part) const {
    const ObjectRef& ref = parts()[part];
    const Key* from = animation_->resolve(ref);
    if (!from) {
        return std::nullopt;
    }

    // Parts pair up by their place in the key. One that has no partner there holds still.
    const auto& keys = animation_->mainline.keys;
    const auto next = nextKey();
    if (!next) {
        return from->objects[0];
    }
    const ObjectRef* nextRef = elementAt(keys[*next].objectRefs, static_cast<int>(part));
    const bool paired = nextRef && nextRef->timeline == ref.timeline;
    const Key* to = paired ? animation_->resolve(*nextRef) : nullptr;
    const float span = timeOfNextKey(*next) - keys[key_].time;
    if (!to || span <= 0) {
        return from->objects[0];
    }
    // After a long frame the time may lie beyond the next key; the part must not overshoot it.
    return blend(*from, *to, std::clamp((time_ - keys[key_].time) / span, 0.0f, 1.0f));
}

std::optional<std::size_t> Playhead::nextKey() const {
    const std::size_t count = animation_->mainline.keys.size();
    if (key_ + 1 < count) {
        return key_ + 1;
    }
    if (loop_ && count > 0) {
        return 0;
    }
    return std::nullopt;
}

float Playhead::timeOfNextKey(std::size_t next) const {
    return next == 0 ? animation_->length : animation_->mainline.keys[next].time;
}

}  // namespace SCMLHelper
