/// Where the battle's rules get their chance from, so that they stay pure.
#pragma once

#include <functional>

/// Returns a number from 0 up to, but not including, `sides`.
using Dice = std::function<int(int sides)>;

/// Chances are given in a hundred.
inline constexpr int kPercent = 100;
