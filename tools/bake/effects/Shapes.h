/// The shapes that effects are made of. Points are in pixels with y downwards; angles are in
/// degrees, clockwise from the right.
#pragma once

#include <array>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <vector>

namespace bake::effects {

using Point = glm::dvec2;
using Outline = std::vector<Point>;

/// Three nested outlines, the outermost first, each of which is filled with a hotter tone.
using Shape = std::array<Outline, 3>;

/// The point at this distance and angle from the origin.
Point polar(double distance, double angle);

struct Ellipse {
    Point centre;
    Point radii;
    double tilt = 0;

    /// The point at an angle, moved `inset` towards the centre.
    Point at(double angle, double inset = 0) const;
};

/// A ball that is hottest a little above its middle.
Shape puff(Point centre, double radius);
/// A straight stroke, pointed at both ends and widest near its head.
Shape streak(Point tail, Point head, double width);
/// A wedge of light that widens from its source, where it is brightest.
Shape ray(Point source, Point end, double width);
/// An upright column of light with a rounded foot.
Shape shaft(Point foot, double width, double height);
/// A streak along an ellipse: the trail of a blade.
Shape crescent(const Ellipse& path, double tail, double head, double width);
/// A stretch of an ellipse, of even width.
Shape band(const Ellipse& path, double width, double from = 0, double to = 360);
/// A regular star; `waist` is the radius between its points, as a share of `radius`.
Shape star(Point centre, double radius, int points, double waist, double angle = -90);
/// A four-pointed glint.
Shape sparkle(Point centre, double radius);
/// A ragged star: the flash of a blow.
Shape burst(Point centre, double radius, int seed);
/// A tongue of fire with a round foot. It flickers once as `phase` grows by 1.
Shape flame(Point foot, Point tip, double width, double phase);
/// Forked lightning takes several of these.
Shape bolt(Point from, Point to, double width, int seed);
/// A bat seen from the front, with its wings raised by `flap`, from -1 to 1.
Shape bat(Point centre, double span, double flap);

}  // namespace bake::effects
