#include "Classes/comm/TextFormat.h"

#include <fmt/printf.h>

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"

namespace {

constexpr std::string_view kDigits = "0123456789";
/// Widths and precisions of more digits than this are mistakes, and could ask for gigabytes.
constexpr std::size_t kMostDigits = 2;

/// The position after the run of `characters`, at most `limit` long, that starts at `from`.
std::size_t skip(std::string_view text, std::size_t from, std::string_view characters,
                 std::size_t limit) {
    return std::min({text.find_first_not_of(characters, from), text.size(), from + limit});
}

/// The conversion that `text` starts with: percent sign, flags, width, precision and one letter.
std::string_view leadingConversion(std::string_view text) {
    std::size_t end = skip(text, 1, "-+0", text.size());
    end = skip(text, end, kDigits, kMostDigits);
    if (end < text.size() && text[end] == '.') {
        end = skip(text, end + 1, kDigits, kMostDigits);
    }
    return text.substr(0, end + 1);
}

bool accepts(char letter, const TextValue& value) {
    switch (letter) {
        case 'd':
        case 'i': return std::holds_alternative<int>(value);
        case 'f':
        case 'g': return std::holds_alternative<double>(value);
        case 's': return std::holds_alternative<std::string>(value);
        default: return false;
    }
}

std::optional<std::string> fill(std::string_view rest, std::span<const TextValue> values) {
    std::string text;
    for (auto at = rest.find('%'); at != std::string_view::npos; at = rest.find('%')) {
        text += rest.substr(0, at);
        const std::string_view conversion = leadingConversion(rest.substr(at));
        rest.remove_prefix(at + conversion.size());
        if (conversion == "%%") {
            text += '%';
            continue;
        }
        if (values.empty() || !accepts(conversion.back(), values.front())) {
            return std::nullopt;
        }
        text += std::visit([&](const auto& value) { return fmt::sprintf(conversion, value); },
                           values.front());
        values = values.subspan(1);
    }
    return values.empty() ? std::optional(text.append(rest)) : std::nullopt;
}

}  // namespace

std::string formatTextWith(std::string_view format, std::span<const TextValue> values) {
    if (format.empty()) {
        return {};  // A missing text, which has been reported as that.
    }
    if (auto text = fill(format, values)) {
        return *text;
    }
    engine::fault("text \"{}\" does not take its {} values", format, values.size());
    return std::string(format);
}
