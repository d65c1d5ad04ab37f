/*
 * Computes the corner points of shapes and draws nothing itself. Each shape function hands layered
 * a recipe for one outline, which is run three times with a falling weight. Strokes build that
 * outline with bothSides, stars with radial, and both place points by polar, across or
 * Ellipse::at. A recipe should let weight change only what differs between layers, or they will
 * not nest.
 */
#include "tools/bake/effects/Shapes.h"

#include <functional>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "tools/bake/effects/Timing.h"

namespace bake::effects {
namespace {

/// Enough corners for the largest curve to look smooth.
constexpr int kCurveSteps = 64;

/// `outline` is asked for each layer, with the share of the full width that it takes.
Shape layered(const std::function<Outline(double weight)>& outline) {
    // The order matters: Brush picks the tone by the index of the layer.
    return {outline(1), outline(0.66), outline(0.34)};
}

/// Goes out along one side of a stroke and back along the other.
/// `edge` takes the way along it, from 0 to 1, and the side, 1 or -1.
Outline bothSides(int steps, const std::function<Point(double along, double side)>& edge) {
    // Gives 2 * (steps + 1) corners, since both ends are visited once per side. Where the edge has
    // no width at an end, the two meet in a point.
    Outline outline;
    for (int step = 0; step <= steps; ++step) {
        outline.push_back(edge(static_cast<double>(step) / steps, 1));
    }
    for (int step = steps; step >= 0; --step) {
        outline.push_back(edge(static_cast<double>(step) / steps, -1));
    }
    return outline;
}

/// The width along a stroke that is pointed at both ends.
double taper(double along) {
    // The power leaves 0 and 1 in place but moves the middle of the arch to about 0.67 of the way,
    // so a stroke is thickest nearer its head.
    return arch(std::pow(along, 1.7));
}

/// The unit vector at a right angle to a direction.
Point across(Point direction) {
    // The floor on the length turns a zero direction into a zero vector rather than NaN, so a
    // stroke without length collapses quietly.
    return Point{-direction.y, direction.x} / std::max(glm::length(direction), 1e-9);
}

/// A shape whose corners go once round its centre, at the distances that `radius` gives.
Shape radial(Point centre, int corners, double angle, const std::function<double(int)>& radius) {
    return layered([&](double weight) {
        Outline outline;
        for (int corner = 0; corner < corners; ++corner) {
            outline.push_back(centre +
                              polar(radius(corner) * weight, angle + 360.0 * corner / corners));
        }
        return outline;
    });
}

}  // namespace

Point polar(double distance, double angle) {
    return distance * Point{std::cos(glm::radians(angle)), std::sin(glm::radians(angle))};
}

Point Ellipse::at(double angle, double inset) const {
    // The inset shortens both radii, and a negative one moves outwards. The angle is applied
    // before the radii stretch it: on radii of 76 and 15, an angle of 45 points only about 11
    // degrees below the right.
    const Point upright = polar(1, angle) * (radii - inset);
    return centre + polar(upright.x, tilt) + polar(upright.y, tilt + 90);
}

Shape puff(Point centre, double radius) {
    return layered([&](double weight) {
        // The inner balls shift up and left but stay inside: at radius 100, the smallest is 47
        // wide from its centre and shifted by 25, so it reaches 72.
        const Point lift = Point{-0.15, -0.35} * radius * (1 - weight);
        Outline outline;
        for (int step = 0; step < kCurveSteps; ++step) {
            outline.push_back(centre + lift +
                              polar(radius * std::pow(weight, 0.7), 360.0 * step / kCurveSteps));
        }
        return outline;
    });
}

Shape streak(Point tail, Point head, double width) {
    return layered([&](double weight) {
        return bothSides(kCurveSteps / 2, [&](double along, double side) {
            return glm::mix(tail, head, along) +
                   across(head - tail) * (side * taper(along) * weight * width / 2);
        });
    });
}

Shape ray(Point source, Point end, double width) {
    return layered([&](double weight) {
        // Inner layers are shorter as well as thinner, the innermost about 64% of the length, so
        // the heat stays near the source.
        const Point reach = (end - source) * (0.45 + 0.55 * weight);
        const Point aside = across(reach) * (width * weight / 2);
        return Outline{source, source + reach + aside, source + reach - aside};
    });
}

Shape shaft(Point foot, double width, double height) {
    return layered([&](double weight) {
        const Ellipse pool{foot, Point{0.5, 0.1} * width * weight};
        Outline outline{foot + Point{-0.4 * width * weight, -height},
                        foot + Point{0.4 * width * weight, -height}};
        // With y downwards, 0 to 180 runs from the right through the bottom to the left, which
        // continues from the top right corner and leaves closing the path to draw the left side.
        for (int step = 0; step <= kCurveSteps; ++step) {
            outline.push_back(pool.at(180.0 * step / kCurveSteps));
        }
        return outline;
    });
}

Shape crescent(const Ellipse& path, double tail, double head, double width) {
    return layered([&](double weight) {
        return bothSides(kCurveSteps, [&](double along, double side) {
            // The hot layers keep to the outer, cutting edge.
            const double depth = side > 0 ? (1 - weight) * 0.15 : weight;
            // The outer edge of the widest layer lies on the ellipse itself and the width goes
            // inwards. For a width of 10 at full taper, that layer covers depths 0 to 10 and the
            // innermost about 1 to 3.4.
            return path.at(std::lerp(tail, head, along), depth * width * taper(along));
        });
    });
}

// Unlike a crescent, it is centred on the ellipse. In a full ring the two edges run in opposite
// directions, so the fill leaves the middle clear.
Shape band(const Ellipse& path, double width, double from, double to) {
    return layered([&](double weight) {
        return bothSides(kCurveSteps, [&](double along, double side) {
            return path.at(std::lerp(from, to, along), side * weight * width / 2);
        });
    });
}

Shape star(Point centre, double radius, int points, double waist, double angle) {
    // Even corners are the points, so the first point lies at `angle`.
    return radial(centre, 2 * points, angle,
                  [&](int corner) { return corner % 2 == 0 ? radius : radius * waist; });
}

Shape sparkle(Point centre, double radius) {
    return star(centre, radius, 4, 0.3);
}

Shape burst(Point centre, double radius, int seed) {
    return radial(centre, 20, 360 * scatter(seed), [&](int corner) {
        const double ragged = scatter(seed * 31 + corner);
        return radius * (corner % 2 == 0 ? 0.6 + 0.4 * ragged : 0.32 + 0.1 * ragged);
    });
}

Shape flame(Point foot, Point tip, double width, double phase) {
    return layered([&](double weight) {
        const Point rise = (tip - foot) * (0.25 + 0.75 * weight) * (1 + 0.12 * wave(phase));
        return bothSides(kCurveSteps, [&](double along, double side) {
            // Zero at foot and tip, and widest about 0.29 of the way up, where both sides together
            // span some 0.9 of `width`.
            const double girth = 1.3 * std::sqrt(along) * std::pow(1 - along, 1.25);
            // Added alike to both sides, so it bends the flame instead of widening it. It grows
            // from nothing at the foot, which stays put.
            const double sway = 0.3 * along * wave(along * 1.1 - phase);
            return foot + rise * along + across(rise) * ((side * girth + sway) * width * weight);
        });
    });
}

Shape bolt(Point from, Point to, double width, int seed) {
    constexpr int kBends = 7;
    const double reach = glm::length(to - from) / 8;
    return layered([&](double weight) {
        return bothSides(kBends, [&](double along, double side) {
            // Recovers the whole step number; rounding guards against a product that falls just
            // short of it.
            const auto bend = static_cast<int>(std::lround(along * kBends));
            // Depends on neither side nor weight, so both edges and all layers follow the same
            // zigzag and only the thickness differs.
            const double jag = (bend % 2 == 0 ? 1 : -1) * (0.2 + scatter(seed * 17 + bend));
            const double offset = jag * reach + side * weight * width / 2;
            return glm::mix(from, to, along) +
                   across(to - from) * (offset * std::sqrt(std::abs(arch(along))));
        });
    });
}

Shape bat(Point centre, double span, double flap) {
    // The right half, from between the ears round the wing to the tail.
    constexpr std::array<Point, 12> kHalf = {{{0, -0.2},
                                              {0.15, -0.42},
                                              {0.19, -0.08},
                                              {0.34, -0.12},
                                              {0.55, -0.4},
                                              {1, 0.05},
                                              {0.74, 0.02},
                                              {0.62, 0.28},
                                              {0.44, 0.14},
                                              {0.3, 0.34},
                                              {0.16, 0.22},
                                              {0, 0.46}}};
    constexpr int kLast = kHalf.size() - 1;
    // With kLast steps, bothSides lands on each corner exactly, and `side` mirrors it. The first
    // and last have x 0, so the halves join. Only what lies beyond 0.2 flaps: at flap 1 the wing
    // tip rises by 0.56 of half the span.
    return layered([&](double weight) {
        return bothSides(kLast, [&](double along, double side) {
            const Point corner = kHalf.at(std::lround(along * kLast));
            const double lift = flap * 0.7 * std::max(corner.x - 0.2, 0.0);
            return centre + Point{side * corner.x, corner.y - lift} * (weight * span / 2);
        });
    });
}

}  // namespace bake::effects
