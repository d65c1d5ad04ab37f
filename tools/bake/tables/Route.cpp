/*
 * Turns a list of points into a chain of cubic Bezier curves and serves it in two forms, evenly
 * spaced stops and SVG path data. The constructor adds a helper point at each end, so that every
 * curve has the neighbours its handles need. It also refuses fewer than two points, so the other
 * methods can count on a first curve.
 */
#include "tools/bake/tables/Route.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

/// Enough to place a stop to within two pixels.
constexpr int kSamplesPerCurve = 100;

/// The handle at `point` of a Catmull-Rom spline that runs from `before` through it to `after`.
Point handle(Point before, Point point, Point after) {
    // The spline's tangent is half the way between the neighbours, and a Bezier handle is a third
    // of the tangent, hence the sixth.
    return {point.x + (after.x - before.x) / 6, point.y + (after.y - before.y) / 6};
}

}  // namespace

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

Point Route::Bezier::at(double t) const {
    const double u = 1 - t;
    const auto blend = [&](double Point::*axis) {
        return u * u * u * from.*axis + 3 * u * u * t * out.*axis + 3 * u * t * t * in.*axis +
               t * t * t * to.*axis;
    };
    return {blend(&Point::x), blend(&Point::y)};
}

Route::Route(const Entry& entry) {
    const std::vector<double> numbers = entry.numbers();
    if (numbers.size() < 4 || numbers.size() % 2 != 0) {
        throw BakeError(entry.where, "a route is two or more points like 120,640");
    }
    // The helper before the first point lies straight below it on the lower edge, so the road sets
    // out as if coming from there. Doubling the last point does the same service at the end.
    std::vector<Point> points = {{numbers[0], kGroundHeight}};
    for (size_t i = 0; i < numbers.size(); i += 2) {
        points.push_back({numbers[i], numbers[i + 1]});
    }
    points.push_back(points.back());
    for (size_t i = 1; i + 2 < points.size(); ++i) {
        // The second handle looks backwards, hence its neighbours in reverse order. Two written
        // points make one curve.
        curves_.push_back({points[i], handle(points[i - 1], points[i], points[i + 1]),
                           handle(points[i + 2], points[i + 1], points[i]), points[i + 1]});
    }
}

std::vector<Point> Route::stops(size_t count) const {
    std::vector<Point> samples = {start()};
    std::vector<double> travelled = {0};
    for (const Bezier& curve : curves_) {
        for (int i = 1; i <= kSamplesPerCurve; ++i) {
            const Point point = curve.at(double(i) / kSamplesPerCurve);
            travelled.push_back(travelled.back() + distance(samples.back(), point));
            samples.push_back(point);
        }
    }
    std::vector<Point> stops;
    for (size_t i = 1; i <= count; ++i) {
        const double wanted = travelled.back() * (double(i) / double(count));
        // Both lists share their indexes, so the first length that reaches the wanted one gives
        // the stop. For the last stop the share is exactly 1, which finds the final sample.
        stops.push_back(samples[std::ranges::lower_bound(travelled, wanted) - travelled.begin()]);
    }
    return stops;
}

// The control point is from - 2 * (out - from), on the first handle's line carried backwards: with
// from.x 120 and out.x 130 its x is 100. The path starts straight below it.
std::string Route::pathData() const {
    const Bezier& first = curves_.front();
    // The way in bends so as to meet the first curve without a corner.
    std::string data =
        fmt::format("M{:.1f} {} Q{:.1f} {:.1f} {} {}", 3 * first.from.x - 2 * first.out.x,
                    kGroundHeight, 3 * first.from.x - 2 * first.out.x,
                    3 * first.from.y - 2 * first.out.y, first.from.x, first.from.y);
    for (const Bezier& c : curves_) {
        data += fmt::format(" C{:.1f} {:.1f} {:.1f} {:.1f} {} {}", c.out.x, c.out.y, c.in.x, c.in.y,
                            c.to.x, c.to.y);
    }
    return data;
}

}  // namespace bake
