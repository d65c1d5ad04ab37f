/*
 * Splits a command line into words and converts them. The readers all build on next<std::string>,
 * which trims the blanks, cuts off one word and moves rest_ past it. rest_ is only a view, so the
 * text of the line must outlive the Arguments.
 */
#include "tools/drive/Arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

constexpr std::string_view kBlanks = " \t\r";

template <class Number>
Number parse(const std::string& word, const char* expected) {
    Number number{};
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    // Each test catches something else: 99999999999 overflows an int, "12x" stops before its end,
    // and "inf" parses as a float but is not finite.
    if (error != std::errc() || stop != end || !std::isfinite(number)) {
        throw CommandError("'" + word + "' is not " + expected);
    }
    return number;
}

}  // namespace

template <>
std::string Arguments::next() {
    trim();
    if (rest_.empty()) {
        throw CommandError("too few words");
    }
    const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
    rest_.remove_prefix(word.size());
    return std::string(word);
}

template <>
int Arguments::next() {
    return parse<int>(next<std::string>(), "a 32-bit integer");
}

template <>
float Arguments::next() {
    return parse<float>(next<std::string>(), "a number");
}

template <>
bool Arguments::next() {
    const auto word = next<std::string>();
    const bool on = word == "1" || word == "true";
    if (!on && word != "0" && word != "false") {
        throw CommandError("'" + word + "' is not a flag");
    }
    return on;
}

std::string Arguments::remainder() {
    // Taking the first word trims both ends and refuses an empty rest. Blanks further in survive:
    // " a b  c " gives "a b  c".
    const auto first = next<std::string>();
    return first + std::string(std::exchange(rest_, {}));
}

void Arguments::expectEnd() {
    trim();
    if (!rest_.empty()) {
        throw CommandError("too many words");
    }
}

void Arguments::trim() {
    // If only blanks are left, the search finds nothing and min cuts the jump to the size. On the
    // then empty view, npos + 1 wraps round to 0, so the next line is harmless too.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
    rest_ = rest_.substr(0, rest_.find_last_not_of(kBlanks) + 1);
}
