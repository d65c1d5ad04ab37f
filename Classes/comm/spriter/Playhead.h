/// Where one animation stands in time, and the pose of its parts there. Knows nothing of drawing.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "Classes/comm/spriter/SCMLHelper.h"

namespace SCMLHelper {

class Playhead {
public:
    /// Stands at the start of `animation`, which must outlive it.
    Playhead(const Animation& animation, bool loop);

    /// Passes at most one key. Returns false once a one-shot animation has reached its last key:
    /// the parts then stay as they were last posed.
    bool advance(float seconds);

    /// The parts of the current key, in drawing order.
    std::span<const ObjectRef> parts() const;

    /// The pose of one of them between this key and the next; nothing for a broken reference.
    std::optional<Object> pose(std::size_t part) const;

    const Animation& animation() const { return *animation_; }
    void setLoop(bool loop) { loop_ = loop; }

private:
    std::optional<std::size_t> nextKey() const;
    float timeOfNextKey(std::size_t next) const;

    const Animation* animation_;
    bool loop_;
    float time_ = 0;
    std::size_t key_ = 0;
};

}  // namespace SCMLHelper
