/*
 * Keeps a curve as points joined by straight lines and reads values from it. The constructor
 * ensures at least one point and strictly rising positions, and the lookups rely on both.
 */
#include "tools/bake/tables/Curve.h"

#include <cmath>

#include "tools/bake/core/Strings.h"

namespace bake {

Curve::Curve(const Entry& entry) {
    for (const std::string& word : entry.words()) {
        const std::vector<std::string> halves = split(word, ':');
        if (halves.size() != 2) {
            throw BakeError(entry.where, "\"" + word + "\" is not a point like 10:250");
        }
        const double where = parseNumber(halves[0], entry.where);
        // Equal positions are refused too, so no point overwrites another and interpolation never
        // divides by zero.
        if (!points_.empty() && where <= points_.rbegin()->first) {
            throw BakeError(entry.where, "a curve's points must go from left to right");
        }
        points_[where] = parseNumber(halves[1], entry.where);
    }
    if (points_.empty()) {
        throw BakeError(entry.where, "a curve needs a point");
    }
}

// Beyond either end the value of the end point holds. Between 10:250 and 20:350, position 15 gives
// 300.
double Curve::at(double where) const {
    const auto right = points_.upper_bound(where);
    if (right == points_.begin()) {
        return right->second;
    }
    const auto left = std::prev(right);
    if (right == points_.end()) {
        return left->second;
    }
    return std::lerp(left->second, right->second,
                     (where - left->first) / (right->first - left->first));
}

int Curve::rounded(double where) const {
    return int(std::lround(at(where)));
}

// Does not interpolate: with the point 10:250, position 10 gives 250 and position 11 gives 0.
double Curve::pointAt(double where) const {
    const auto point = points_.find(where);
    return point == points_.end() ? 0 : point->second;
}

int roundForShow(double amount) {
    // 187 becomes 185, 1234 becomes 1230 and 2345 becomes 2350.
    const int step = amount < 200 ? 5 : amount < 2000 ? 10 : 50;
    return int(std::lround(amount / step)) * step;
}

}  // namespace bake
