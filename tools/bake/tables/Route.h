/// The road through an area: a smooth line through a few points of its ground picture.
#pragma once

#include <string>
#include <vector>

#include "tools/bake/core/BlockFile.h"

namespace bake {

inline constexpr double kGroundWidth = 480;
inline constexpr double kGroundHeight = 852;

/// In the ground picture, y down.
struct Point {
    double x = 0;
    double y = 0;
};

double distance(Point a, Point b);

class Route {
public:
    explicit Route(const Entry& entry);

    Point start() const { return curves_.front().from; }
    /// So many places at even steps after the start, the last one at the road's end.
    std::vector<Point> stops(size_t count) const;
    /// The road as SVG path data. It comes in from the picture's lower edge.
    std::string pathData() const;

private:
    struct Bezier {
        Point from, out, in, to;

        Point at(double t) const;
    };
    std::vector<Bezier> curves_;
};

}  // namespace bake
