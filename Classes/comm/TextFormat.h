/// Filling printf-style formats that come from the language tables, and so cannot be trusted.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// An int fills %d or %i, a floating-point number %f or %g, and a text %s.
using TextValue = std::variant<int, double, std::string>;
using TextValues = std::vector<TextValue>;

/// Fills the format's conversions with the values, in order. Where they do not match in number or
/// type, reports a fault and returns the format as it stands. An empty format stays empty.
std::string formatTextWith(std::string_view format, std::span<const TextValue> values);

template <typename... Values>
std::string formatText(std::string_view format, const Values&... values) {
    return formatTextWith(format, std::vector<TextValue>{TextValue(values)...});
}
