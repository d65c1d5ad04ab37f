#include "Classes/comm/spriter/Playhead.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SCMLHelper {

namespace {

constexpr float kFullTurn = 360;
constexpr float kOpaque = 255;
/// Halving the parameter this often finds a bezier's point far closer than a frame could show.
constexpr int kBezierSteps = 24;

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
    Object pose = *from.pose;
    const Object& target = *to.pose;
    for (const auto value : {&Object::x, &Object::y, &Object::scale_x, &Object::scale_y,
                             &Object::alpha, &Object::pivot_x, &Object::pivot_y}) {
        pose.*value += (target.*value - pose.*value) * factor;
    }
    pose.angle = turn(pose.angle, target.angle, from.spinCounterClockwise, factor);
    return pose;
}

/// The point at `t` of a curve through these control values, by repeated interpolation.
template <std::size_t Count>
float through(std::array<float, Count> points, float t) {
    for (std::size_t count = Count - 1; count > 0; --count) {
        for (std::size_t index = 0; index < count; ++index) {
            points[index] += (points[index + 1] - points[index]) * t;
        }
    }
    return points[0];
}

/// A curve from (0, 0) to (1, 1) with the control points (c1, c2) and (c3, c4), read at the x of
/// `progress`. Its x must rise throughout, as it does with c1 and c3 between 0 and 1.
float bezier(const std::array<float, 4>& c, float progress) {
    float low = 0;
    float high = 1;
    for (int step = 0; step < kBezierSteps; ++step) {
        const float middle = (low + high) / 2;
        (through<4>({0, c[0], c[2], 1}, middle) < progress ? low : high) = middle;
    }
    return through<4>({0, c[1], c[3], 1}, (low + high) / 2);
}

float clamped(float progress) {
    return std::clamp(progress, 0.0f, 1.0f);
}

}  // namespace

float shaped(const Timing& key, float progress) {
    const auto& c = key.controls;
    switch (key.curve) {
        case Curve::Instant: return 0;
        case Curve::Linear: return progress;
        case Curve::Quadratic: return through<3>({0, c[0], 1}, progress);
        case Curve::Cubic: return through<4>({0, c[0], c[1], 1}, progress);
        case Curve::Quartic: return through<5>({0, c[0], c[1], c[2], 1}, progress);
        case Curve::Quintic: return through<6>({0, c[0], c[1], c[2], c[3], 1}, progress);
        case Curve::Bezier: return bezier(c, progress);
    }
    return progress;
}

Object carried(const Object& parent, const Object& child) {
    Object pose = child;
    const float x = child.x * parent.scale_x;
    const float y = child.y * parent.scale_y;
    const float radians = parent.angle * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    pose.x = parent.x + x * cosine - y * sine;
    pose.y = parent.y + x * sine + y * cosine;
    // A parent mirrored along one axis turns what it carries the other way.
    pose.angle = parent.angle + (parent.scale_x * parent.scale_y < 0 ? -child.angle : child.angle);
    pose.scale_x = child.scale_x * parent.scale_x;
    pose.scale_y = child.scale_y * parent.scale_y;
    pose.alpha = child.alpha * parent.alpha / kOpaque;
    return pose;
}

Playhead::Playhead(const Animation& animation, bool loop) : animation_(&animation), loop_(loop) {
    pose();
}

bool Playhead::advance(float seconds) {
    time_ += seconds;
    if (loop_ && time_ >= animation_->length) {
        time_ = 0;
        key_ = 0;
    }
    if (const auto next = nextKey(); next && time_ >= timeOfNextKey(*next)) {
        key_ = *next;
    }
    const bool playing = nextKey().has_value();
    if (playing) {
        pose();
    }
    return playing;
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

float Playhead::timelineTime() const {
    const MainlineKey& key = animation_->mainline.keys[key_];
    const auto next = nextKey();
    const float span = next ? timeOfNextKey(*next) - key.time : 0;
    if (key.curve == Curve::Linear || span <= 0) {
        return time_;
    }
    return key.time + span * shaped(key, clamped((time_ - key.time) / span));
}

std::optional<Object> Playhead::tween(const ObjectRef& ref, float time) const {
    const Key* from = animation_->resolve(ref);
    if (!from) {
        return std::nullopt;
    }
    // The last key of a loop goes over to the first, which comes again after the length.
    const auto& keys = animation_->timelines[ref.timeline].keys;
    const bool last = ref.key + 1 >= std::ssize(keys);
    const Key* to = last ? (loop_ ? keys.data() : nullptr) : &keys[ref.key + 1];
    const float span = to ? to->time + (last ? animation_->length : 0) - from->time : 0;
    if (!to || !to->pose || span <= 0) {
        return from->pose;
    }
    // After a long frame the time may lie beyond the next key; the part must not overshoot it.
    return blend(*from, *to, shaped(*from, clamped((time - from->time) / span)));
}

void Playhead::pose() {
    bones_.clear();
    parts_.clear();
    const auto& keys = animation_->mainline.keys;
    if (keys.empty()) {
        return;
    }
    const MainlineKey& key = keys[key_];
    const float time = timelineTime();
    for (const ObjectRef& ref : key.boneRefs) {
        const Object own = tween(ref, time).value_or(Object{});
        const Object* parent =
            ref.parent < std::ssize(bones_) ? elementAt(bones_, ref.parent) : nullptr;
        bones_.push_back(parent ? carried(*parent, own) : own);
    }
    for (const ObjectRef& ref : key.objectRefs) {
        if (const auto own = tween(ref, time)) {
            const Object* parent = elementAt(bones_, ref.parent);
            parts_.push_back(parent ? carried(*parent, *own) : *own);
        }
    }
}

}  // namespace SCMLHelper
