/*
 * Builds moving effects out of shapes, each as a function of a time t that the caller supplies.
 * Nothing is remembered between calls, so frames can be drawn in any order, and variety comes from
 * scatter with fixed seeds. What is drawn first lies behind. Shapes that should melt together are
 * collected and passed to a single paint, and `during` gives a stage its own time.
 */
#include "tools/bake/effects/Strokes.h"

#include <glm/geometric.hpp>

namespace bake::effects {
namespace {

// Works on a copy: the radii change, the centre and tilt stay.
Ellipse scaled(Ellipse ellipse, double factor) {
    ellipse.radii *= factor;
    return ellipse;
}

/// Balls spread unevenly round a centre.
std::vector<Shape> billow(Point centre, double spread, double radius, int seed) {
    constexpr int kPuffs = 9;
    std::vector<Shape> puffs;
    for (int i = 0; i < kPuffs; ++i) {
        const double luck = scatter(seed + i);
        // Balls are 40 degrees apart, and luck adds up to half a step, so they stay in order round
        // the centre.
        const Point offset = polar(spread * (0.7 + 0.3 * luck), 360.0 * (i + luck / 2) / kPuffs);
        puffs.push_back(puff(centre + offset, radius * (0.6 + 0.5 * scatter(seed + i + kPuffs))));
    }
    return puffs;
}

}  // namespace

void slash(Brush& brush, Glow glow, const Ellipse& path, double from, double to, double width,
           double t) {
    const double head = std::lerp(from, to, easeOut(progress(t, 0, 0.45)));
    // The tail sets off at 0.3 and covers at most 80% of the way: on a path from 0 to 100 it ends
    // at 80, so some blade is left, thinned to a tenth.
    const double tail = std::lerp(from, to, 0.8 * std::pow(progress(t, 0.3, 1), 2));
    const double thickness = width * (1 - 0.9 * progress(t, 0.4, 1));
    brush.wash(glow, crescent(path, tail, head, thickness * 1.7), 0.25);
    brush.paint(glow, crescent(path, tail, head, thickness));
}

void sparks(Brush& brush, Glow glow, const Ellipse& reach, int count, double t) {
    for (int i = 0; i < count; ++i) {
        const double angle = 360 * (i + 0.7 * scatter(i + count)) / count;
        const double far = (0.7 + 0.3 * scatter(i * 7)) * (0.35 + 0.65 * easeOut(t));
        // The near end catches up, from 45% of the far distance at the start to 95% at the end, so
        // sparks shorten as they fly. Callers pass 1 - t to draw them inwards.
        const double near = far * (0.45 + 0.5 * t);
        brush.paint(glow, streak(scaled(reach, near).at(angle), scaled(reach, far).at(angle),
                                 1 + 7 * (1 - t)));
    }
}

void shockwave(Brush& brush, Glow glow, const Ellipse& reach, double t) {
    constexpr int kPieces = 3;
    const Ellipse ring = scaled(reach, 0.35 + 0.65 * easeOut(t));
    // The arcs are 120 degrees apart. They overlap into a closed ring until t is 0.5, when their
    // length falls to 120, and then break up.
    const double length = std::lerp(190, 50, t);
    std::vector<Shape> pieces;
    for (int i = 0; i < kPieces; ++i) {
        const double middle = 360.0 * i / kPieces + 50 * t;
        pieces.push_back(crescent(ring, middle - length / 2, middle + length / 2, 1 + 9 * (1 - t)));
    }
    brush.paint(glow, pieces);
}

void impact(Brush& brush, Glow glow, Point centre, double radius, double t) {
    const Ellipse reach{centre, {radius, radius}};
    during(t, 0.15, 1, [&](double u) { shockwave(brush, glow, scaled(reach, 0.8), u); });
    sparks(brush, glow, scaled(reach, 1.15), 9, t);
    during(t, 0, 0.6, [&](double u) {
        // The seed moves on with each third of u, so the flash holds one ragged outline briefly
        // and then jumps to another.
        brush.paint(glow, burst(centre, radius * arch(0.2 + 0.75 * u), static_cast<int>(u * 3)));
    });
}

void explosion(Brush& brush, Glow glow, Point centre, double radius, double t) {
    // Smoke comes first, so that the fire covers it until the fire shrinks away.
    during(t, 0.3, 1, [&](double u) {
        brush.faded(1 - 0.6 * u, [&] {
            brush.paint(Glow::Smoke, billow(centre - Point{0, 14 * u}, radius * (0.55 + 0.3 * u),
                                            radius * 0.36 * (1 - 0.7 * u), 40));
        });
    });
    sparks(brush, glow, {centre, Point{radius * 1.45}}, 11, t);
    during(t, 0, 0.45,
           [&](double u) { brush.paint(glow, burst(centre, radius * (1 + u / 2), 5)); });
    during(t, 0.15, 0.95, [&](double u) {
        std::vector<Shape> fire =
            billow(centre, radius * (0.35 + 0.45 * u), radius * 0.44 * (1 - u * u), 3);
        // The core joins the same list as the balls, so no outline parts them.
        during(u, 0, 0.6,
               [&](double v) { fire.push_back(puff(centre, radius * 0.6 * (1 - v * v))); });
        brush.paint(glow, fire);
    });
}

void blaze(Brush& brush, Glow glow, Point foot, Point size, int tongues, double t) {
    std::vector<Shape> fire;
    for (int i = 0; i < tongues; ++i) {
        // Runs from -1 to 1 across the fire, and needs at least two tongues, as it divides by
        // tongues - 1.
        const double side = 2.0 * i / (tongues - 1) - 1;
        const double height =
            size.y * (1 - 0.45 * side * side) * (i % 2 == tongues / 2 % 2 ? 1 : 0.8);
        const Point root = foot + Point{side * size.x * 0.3, 0};
        fire.push_back(flame(root, root + Point{side * size.x * 0.25, -height},
                             1.7 * size.x / tongues, t + scatter(i)));
    }
    brush.paint(glow, fire);
}

void comet(Brush& brush, Glow glow, Point head, Point tail, double radius, double t) {
    // Head and tail must differ, since a zero vector has no direction to normalize.
    const Point back = glm::normalize(tail - head) * radius;
    const Point aside{-back.y, back.x};
    brush.wash(glow, puff(head, radius * 1.5), 0.2);
    // The main flame starts one radius ahead of the head, so its round foot wraps the ball. The
    // offsets in phase keep the three flames from flickering in step.
    brush.paint(glow, {flame(head - back, tail, radius * 2, t),
                       flame(head, glm::mix(head, tail, 0.6) + aside * 1.2, radius, t + 0.3),
                       flame(head, glm::mix(head, tail, 0.7) - aside * 1.2, radius, t + 0.6),
                       puff(head, radius)});
}

void motes(Brush& brush, Glow glow, Point foot, Point size, int count, double t) {
    for (int i = 0; i < count; ++i) {
        // The step staggers the ages, so the motes do not rise and fade together.
        const double age = wrap(t + i * 0.382);
        const double x = ((i + 0.5) / count - 0.5) * size.x + 4 * wave(age + scatter(i));
        const double height = size.y * (0.5 * scatter(i + count) + 0.5 * age);
        brush.paint(glow, sparkle(foot + Point{x, -height}, (6 + 5 * scatter(i)) * arch(age)));
    }
}

void rays(Brush& brush, Glow glow, const Ellipse& reach, int count, double t) {
    for (int i = 0; i < count; ++i) {
        const Ellipse tips = scaled(reach, i % 2 == 0 ? 1 : 0.75);
        // From t 0 to 1 the wheel turns by two places. With an even count, long rays land on long
        // ones and the motion loops.
        const Point tip = tips.at(360 * (i + 2 * t) / count);
        brush.wash(glow, ray(reach.centre, tip, 2.8 * reach.radii.y / count), 0.4);
    }
}

void runeCircle(Brush& brush, Glow glow, const Ellipse& path, Side side, double t) {
    constexpr int kSigns = 6;
    // With y downwards, 180 to 360 is the upper, far half. Drawing the halves in separate calls
    // lets a figure stand between them.
    const double start = side == Side::Back ? 180 : 0;
    Ellipse upper = path;
    upper.centre.y -= 13;
    Ellipse middle = path;
    middle.centre.y -= 6.5;
    brush.wash(glow, band(middle, 12, start, start + 180), 0.13);
    // The arcs run 12 and 8 degrees past the half, so that the pointed ends of front and back
    // overlap.
    brush.paint(glow, {crescent(path, start - 12, start + 188, 3.5),
                       crescent(upper, start - 12, start + 188, 2.5)});
    for (int i = 0; i < kSigns; ++i) {
        // Over one turn of wrap each sign moves to the next one's place, and the signs are
        // smallest at the ends, where they pass to the other half.
        const double along = (i + wrap(t)) / kSigns;
        brush.paint(glow, star(middle.at(start + 180 * along), 3 + 4 * arch(along), 4, 0.45));
    }
}

}  // namespace bake::effects
