/// Reading numbers from text as the C library does, but free of its locale and its overflows.
#pragma once

#include <string_view>

/// The text's leading digits, stopping at the limits of int; 0 when there are none.
int leadingInteger(std::string_view text);

/// The text's leading decimal number; 0 when there is none, or none that a float can hold.
double leadingDecimal(std::string_view text);

/// Truncates toward zero, stopping at the limits of int; 0 for NaN.
int truncateToInt(double value);
