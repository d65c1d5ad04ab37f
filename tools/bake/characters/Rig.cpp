/*
 * Checks a tree of joints once, then places a joint by following its parents up to the root.
 * place() recurses without tests because the constructor has ruled out missing parents and
 * circles.
 */
#include "tools/bake/characters/Rig.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

Rig::Rig(std::map<std::string, Joint> joints, const Location& where) : joints_(std::move(joints)) {
    for (const auto& [name, first] : joints_) {
        size_t depth = 0;
        for (const Joint* link = &first; !link->parent.empty(); link = &joint(link->parent)) {
            // The parent must be known to exist before the loop steps to it. A chain with more
            // links than there are joints must be going round.
            if (!joints_.contains(link->parent) || ++depth > joints_.size()) {
                throw BakeError(where, fmt::format("'{}' has a missing or circular parent", name));
            }
        }
    }
}

// A root starts from the origin, unturned and unscaled. Opacity is not inherited: fading a parent
// leaves its children visible.
Placement Rig::place(const std::string& name, const Pose& pose) const {
    const Joint& own = joint(name);
    const auto posed = pose.find(name);
    const JointPose change = posed == pose.end() ? JointPose{} : posed->second;

    const bool isRoot = own.parent.empty();
    const Placement parent = isRoot ? Placement{} : place(own.parent, pose);
    const Point parentPivot = isRoot ? Point{} : joint(own.parent).pivot;
    // With a parent scaled by 2 and turned by 90 degrees, an offset of (10, 0) becomes (20, 0) and
    // then (0, 20), straight down.
    const double x = (own.pivot.x - parentPivot.x + change.x) * parent.scaleX;
    const double y = (own.pivot.y - parentPivot.y + change.y) * parent.scaleY;
    const double cosine = std::cos(radians(parent.turn));
    const double sine = std::sin(radians(parent.turn));

    // A sprite cannot be sheared, so scales are inherited along the part's own axes.
    return {.position = {parent.position.x + x * cosine - y * sine,
                         parent.position.y + x * sine + y * cosine},
            .turn = parent.turn + change.turn,
            .scaleX = parent.scaleX * (1 + change.widen),
            .scaleY = parent.scaleY * (1 + change.stretch),
            .opacity = std::clamp(own.opacity + change.show, 0.0, 1.0)};
}

}  // namespace bake
