/// A font of ready-made pictures: a BMFont file, in its text or its XML form, and its pages.
///
/// The "common" line may add `density=N`: the file's lengths are then N to a point, which keeps
/// a font sharp that is drawn enlarged.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/graphics/Texture.h"

namespace engine {

class BitmapFont : public Object {
public:
    struct Glyph {
        /// The page that holds its picture; null for a missing glyph.
        Ref<Texture> texture;
        Rect texels;
        Vec2 size;
        /// From the pen at the top of the line to the picture's upper left corner; y goes down.
        Vec2 offset;
        float advance = 0;
    };

    /// What a font's file says: all of the font but its pages' textures, which only the game
    /// thread makes. Reading it touches nothing else, so that a worker may do it.
    struct Description {
        /// Whether the file could be read at all; a missing file is reported as it is read.
        bool found = false;
        /// What keeps the font from being used, or nothing.
        std::optional<std::string> problem;
        float lineHeight = 0;
        float density = 1;
        int declaredGlyphs = 1;
        bool distanceField = false;
        std::map<int, std::string> pageFiles;
        std::unordered_map<char32_t, int> pageOf;
        std::unordered_map<char32_t, Glyph> glyphs;
        std::unordered_map<std::uint64_t, float> kerning;
    };
    static Description describe(std::string_view file);

    explicit BitmapFont(std::string_view file);
    /// A font of what `describe` read of `file`; reports what keeps it from being used.
    BitmapFont(std::string_view file, Description description);

    float lineHeight() const { return font_.lineHeight; }
    bool hasGlyph(char32_t character) const { return font_.glyphs.contains(character); }
    /// A character that the font lacks is a fault, and has an empty glyph.
    const Glyph& glyph(char32_t character) const;
    /// What to add to the advance of `first` when `second` follows it.
    float kerning(char32_t first, char32_t second) const;

private:
    /// What keeps the pages from being loaded, or nothing once they are.
    std::optional<std::string> loadPages();

    std::string file_;
    Description font_;
    bool readable_ = false;
};

}  // namespace engine
