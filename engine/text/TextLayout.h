/// Breaking a text into lines, for any kind of font.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextLayout {
    struct Glyph {
        char32_t character;
        /// From the start of its line.
        float x;
    };
    struct Line {
        std::vector<Glyph> glyphs;
        float width = 0;
    };

    /// One at least, even for the empty text.
    std::vector<Line> lines;
    /// That of the widest line.
    float width = 0;
};

/// Each malformed sequence becomes a replacement character.
std::u32string decodeUtf8(std::string_view text);

/// Breaks at line feeds and, with a positive `maxWidth`, wherever the language allows and the
/// width requires it. A word that is wider than a whole line is cut.
TextLayout layOutText(std::string_view text, float maxWidth,
                      const std::function<float(char32_t)>& advanceOf);

}  // namespace engine
