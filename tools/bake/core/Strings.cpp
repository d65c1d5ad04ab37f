/*
 * Splits, trims, escapes and parses text for the code that reads sources and writes baked files.
 * The functions keep no state and return new values; only parseNumber reports bad input, as an
 * error at the given place.
 */
#include "tools/bake/core/Strings.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace bake {

std::string trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Running up to and including size() gives one piece more than there are separators: "a,"
    // split at the comma gives "a" and an empty piece, and an empty text gives one empty piece.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string> splitWords(std::string_view text) {
    constexpr std::string_view kGaps = " \t\r\n,";
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(kGaps); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(kGaps, start);
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(kGaps, end);
    }
    return words;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so `to` may contain `from`. `from` must not be
    // empty, or the loop would not end.
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        switch (character) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += character;
        }
    }
    return escaped;
}

double parseNumber(std::string_view text, const Location& where) {
    // from_chars takes no leading plus sign.
    const char* first = text.data() + (text.starts_with('+') ? 1 : 0);
    const char* last = text.data() + text.size();
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // from_chars stops at the first character it cannot use, so "12px" is caught by the end check;
    // it also accepts inf and nan, which isfinite refuses.
    if (error != std::errc() || end != last || !std::isfinite(value)) {
        throw BakeError(where, fmt::format("\"{}\" is not a number", text));
    }
    return value;
}

std::string digest(std::string_view data) {
    return fmt::format("{:016x}", std::hash<std::string_view>()(data));
}

}  // namespace bake
