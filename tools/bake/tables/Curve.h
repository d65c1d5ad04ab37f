/// A tuning curve: `where:value` points joined by straight lines, and level beyond both ends.
#pragma once

#include <map>

#include "tools/bake/core/BlockFile.h"

namespace bake {

class Curve {
public:
    explicit Curve(const Entry& entry);

    double at(double where) const;
    int rounded(double where) const;
    /// The value of the point written for just this place; 0 if there is none.
    double pointAt(double where) const;

private:
    std::map<double, double> points_;
};

/// Rounds to two leading digits or so, as prices and rewards are written.
int roundForShow(double amount);

}  // namespace bake
