/*
 * Turns text and floating-point values into numbers without exceptions or overflow, falling back
 * to 0 or the nearest limit.
 */
#include "Classes/comm/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

using IntLimits = std::numeric_limits<int>;

/// Drops what the C conversions skip and from_chars does not: white space and a plus sign.
std::string_view withoutLead(std::string_view text) {
    // Blank text yields npos, which the minimum cuts to the size, leaving an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    return text;
}

}  // namespace

int leadingInteger(std::string_view text) {
    text = withoutLead(text);
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars leaves the value at 0 on overflow, so the sign picks the limit: "-99999999999"
    // gives the minimum.
    if (result.ec == std::errc::result_out_of_range) {
        return text.starts_with('-') ? IntLimits::min() : IntLimits::max();
    }
    return value;
}

double leadingDecimal(std::string_view text) {
    text = withoutLead(text);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::abs(value) <= std::numeric_limits<float>::max() ? value : 0;
}

int truncateToInt(double value) {
    // Clamping would let NaN through to the cast, which is undefined for it.
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int>(std::clamp<double>(value, IntLimits::min(), IntLimits::max()));
}
