/// Where one animation stands in time, and the pose of its parts there. Knows nothing of drawing.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "Classes/comm/spriter/SCMLHelper.h"

namespace SCMLHelper {

class Playhead {
public:
    /// Stands at the start of `animation`, which must outlive it.
    Playhead(const Animation& animation, bool loop);

    /// Passes at most one key of the main line. Returns false once a one-shot animation has
    /// reached its last key: the parts then stay as they were last posed.
    bool advance(float seconds);

    /// The parts as last posed, in the animation's space and in drawing order: each is tweened
    /// toward the next key of its own timeline and carried by its bones. A part with a broken
    /// reference is left out.
    std::span<const Object> parts() const { return parts_; }

    const Animation& animation() const { return *animation_; }
    void setLoop(bool loop) { loop_ = loop; }

private:
    std::optional<std::size_t> nextKey() const;
    float timeOfNextKey(std::size_t next) const;
    /// The time at which the timelines are read: the main line's own curve may bend it.
    float timelineTime() const;
    std::optional<Object> tween(const ObjectRef& ref, float time) const;
    void pose();

    const Animation* animation_;
    bool loop_;
    float time_ = 0;
    std::size_t key_ = 0;
    std::vector<Object> bones_;  ///< of the current key, posed; kept to spare allocations
    std::vector<Object> parts_;
};

/// How far a key's values have gone toward the next key's when `progress` of the time between them
/// has passed, both from 0 to 1.
float shaped(const Timing& key, float progress);

/// The pose of `child`, whose values are relative to `parent`, in the parent's own space.
Object carried(const Object& parent, const Object& child);

}  // namespace SCMLHelper
