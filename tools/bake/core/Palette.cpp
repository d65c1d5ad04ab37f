/*
 * Reads named colours from a text file and turns names or hex codes into opaque pixels. Both the
 * file and the lookups go through one strict hex parser, and failures are reported with the place
 * they occurred. Substitution walks the text once, copying what lies between references, and does
 * not look again at what it inserted.
 */
#include "tools/bake/core/Palette.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "tools/bake/core/Files.h"
#include "tools/bake/core/Strings.h"

namespace bake {
namespace {

std::optional<Pixel> parseHex(const std::string& text) {
    if (text.size() != 7 || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        return std::nullopt;
    }
    // The check above leaves exactly six hex digits, so stoul cannot throw; the casts keep the low
    // byte, giving 255, 128, 0 for #ff8000.
    const unsigned long rgb = std::stoul(text.substr(1), nullptr, 16);
    return Pixel{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255};
}

}  // namespace

void Palette::load(const std::filesystem::path& path) {
    Location where{path};
    for (const std::string& line : split(readFile(path), '\n')) {
        // Counted before anything is skipped, so blank and comment lines keep the numbers right.
        ++where.line;
        const std::vector<std::string> words = splitWords(line);
        if (words.empty() || words[0].starts_with('#')) {
            continue;
        }
        const std::optional<Pixel> parsed = words.size() > 1 ? parseHex(words[1]) : std::nullopt;
        if (!parsed) {
            throw BakeError(where, "expected \"name #rrggbb\"");
        }
        if (!colours_.emplace(words[0], *parsed).second) {
            throw BakeError(where, "the colour \"" + words[0] + "\" is named twice");
        }
    }
}

Pixel Palette::colour(const std::string& name, const Location& usedAt) const {
    // load skips lines that start with #, so no palette name can hide a hex code.
    if (const std::optional<Pixel> parsed = parseHex(name)) {
        return *parsed;
    }
    const auto found = colours_.find(name);
    if (found == colours_.end()) {
        throw BakeError(usedAt, "the palette has no colour \"" + name + "\"");
    }
    return found->second;
}

std::string Palette::substitute(const std::string& text, const std::string& fileName) const {
    constexpr std::string_view kOpening = "var(--";
    std::string out;
    Location where{fileName, 1};
    size_t done = 0;
    for (size_t at = text.find(kOpening); at != std::string::npos; at = text.find(kOpening, done)) {
        const std::string_view before = std::string_view(text).substr(done, at - done);
        where.line += int(std::ranges::count(before, '\n'));
        // In "fill:var(--sea);" the name starts at 11 and ends at 14, and copying resumes at 15
        // with the semicolon.
        const size_t name = at + kOpening.size();
        const size_t end = std::min(text.find_first_of(")\n", name), text.size());
        const Pixel pixel = colour(text.substr(name, end - name), where);
        out += fmt::format("{}#{:02x}{:02x}{:02x}", before, pixel.r, pixel.g, pixel.b);
        done = std::min(end + 1, text.size());
    }
    return out + text.substr(done);
}

}  // namespace bake
