/// Points, rectangles, transforms and colours. The origin is at the lower left and y goes up.
#pragma once

#include <cstdint>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace engine {

/// A point, an offset or a size.
using Vec2 = glm::vec2;

/// An affine map of the plane.
using Transform = glm::mat3;

inline Vec2 apply(const Transform& transform, Vec2 point) {
    return Vec2(transform[0]) * point.x + Vec2(transform[1]) * point.y + Vec2(transform[2]);
}

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect at(Vec2 origin, Vec2 size) { return {origin.x, origin.y, size.x, size.y}; }
    static Rect around(Vec2 centre, Vec2 size) { return at(centre - size * 0.5F, size); }

    float right() const { return x + width; }
    float top() const { return y + height; }
    Vec2 origin() const { return {x, y}; }
    Vec2 size() const { return {width, height}; }
    Vec2 centre() const { return origin() + size() * 0.5F; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    /// The edges count as inside.
    bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }

    bool operator==(const Rect&) const = default;
};

/// The area that both rectangles cover; empty when they do not meet.
Rect intersection(const Rect& a, const Rect& b);

/// The smallest upright rectangle around a transformed one.
Rect apply(const Transform& transform, const Rect& rect);

struct Colour {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    bool operator==(const Colour&) const = default;
};

inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr int kOpaque = 255;

}  // namespace engine
