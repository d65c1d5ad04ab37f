/*
 * Splits UTF-8 text into lines of positioned characters, knowing the font only through the
 * advanceOf callback. layOutText() decodes the text, asks the line breaking library where breaks
 * are allowed if there is a width limit, then repeatedly lets endOfLine() find where the next line
 * starts. Widths and positions are in whatever unit advanceOf returns, and maxWidth must use the
 * same one.
 */
#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;

/// For each character, whether a line may break after it.
std::vector<char> breakChances(const std::u32string& characters) {
    // The library's tables are set up once, on the first call.
    [[maybe_unused]] static const bool initialised = (init_linebreak(), true);
    const std::vector<utf32_t> codes(characters.begin(), characters.end());
    std::vector<char> chances(codes.size());
    if (!codes.empty()) {
        set_linebreaks_utf32(codes.data(), codes.size(), nullptr, chances.data());
    }
    return chances;
}

/// One past the last character of the line that begins at `start`.
std::size_t endOfLine(const std::u32string& characters, const std::vector<char>& chances,
                      std::size_t start, float maxWidth,
                      const std::function<float(char32_t)>& advanceOf) {
    float width = 0;
    std::size_t lastChance = start;
    for (std::size_t i = start; i < characters.size(); ++i) {
        if (characters[i] == '\n') {
            // The line feed belongs to the line it ends; layOutText() strips it.
            return i + 1;
        }
        width += advanceOf(characters[i]);
        // Spaces may hang over the edge.
        if (maxWidth > 0 && width > maxWidth && i > start && characters[i] != ' ') {
            // With advances of 10 and a limit of 35, "ab cd" overflows at 'c' and breaks after the
            // space, while "abcd" has no chance and is cut before 'd'. Requiring i > start gives
            // every line at least one character, so the caller's loop moves forward even if one
            // character is too wide.
            return lastChance > start ? lastChance : i;
        }
        // The width must be tested first, since chances is empty when there is no limit.
        if (maxWidth > 0 && chances[i] == LINEBREAK_ALLOWBREAK) {
            lastChance = i + 1;
        }
    }
    return characters.size();
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The count of leading one bits is 0 for ASCII, 2 to 4 for the start of a longer sequence,
        // and 1 for a stray continuation byte, which is rejected below.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7FU >> length);
        int found = 1;
        // Stops at a byte that is no continuation and leaves it to start the next character. The
        // bytes E2 82 AC build up 0x2, 0x82 and then 0x20AC.
        for (; found < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++found) {
            character = character << 6U | (text[i++] & 0x3F);
        }
        const bool wellFormed = length == 0 || (length >= 2 && length <= 4 && found == length);
        characters += wellFormed && character <= kLastCharacter ? character : kReplacementCharacter;
    }
    return characters;
}

TextLayout layOutText(std::string_view text, float maxWidth,
                      const std::function<float(char32_t)>& advanceOf) {
    const std::u32string characters = decodeUtf8(text);
    const std::vector<char> chances = maxWidth > 0 ? breakChances(characters) : std::vector<char>();
    TextLayout layout;
    std::size_t start = 0;
    // Runs at least once, so the empty text still gets a line.
    do {
        const std::size_t next = endOfLine(characters, chances, start, maxWidth, advanceOf);
        std::size_t end = next;
        const bool isBroken = next < characters.size();
        // Drops the line feed, and also the spaces before a break, so that they don't count in the
        // width and upset alignment. The last line keeps its trailing spaces.
        while (end > start &&
               (characters[end - 1] == '\n' || (isBroken && characters[end - 1] == ' '))) {
            --end;
        }
        TextLayout::Line& line = layout.lines.emplace_back();
        for (std::size_t i = start; i < end; ++i) {
            line.glyphs.push_back({characters[i], line.width});
            line.width += advanceOf(characters[i]);
        }
        layout.width = std::max(layout.width, line.width);
        start = next;
    } while (start < characters.size());
    return layout;
}

}  // namespace engine
