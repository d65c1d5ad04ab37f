/*
 * Computes with corners and axis vectors, so that no function has to visit a rectangle's four
 * corners.
 */
#include "engine/core/Geometry.h"

#include <glm/common.hpp>

namespace engine {

Rect intersection(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.origin(), b.origin());
    const Vec2 high = glm::min(a.origin() + a.size(), b.origin() + b.size());
    // The clamp gives rectangles that lie apart a zero size, not a negative one.
    return Rect::at(low, glm::max(high - low, 0.0F));
}

Rect apply(const Transform& transform, const Rect& rect) {
    // A quarter turn makes a 4 by 2 rectangle 2 by 4; without abs, mirrored axes would cancel or
    // turn negative.
    const Vec2 extent =
        glm::abs(Vec2(transform[0])) * rect.width + glm::abs(Vec2(transform[1])) * rect.height;
    return Rect::around(apply(transform, rect.centre()), extent);
}

}  // namespace engine
