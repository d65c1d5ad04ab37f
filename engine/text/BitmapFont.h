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

    explicit BitmapFont(std::string_view file);

    float lineHeight() const { return lineHeight_; }
    bool hasGlyph(char32_t character) const { return glyphs_.contains(character); }
    /// A character that the font lacks is a fault, and has an empty glyph.
    const Glyph& glyph(char32_t character) const;
    /// What to add to the advance of `first` when `second` follows it.
    float kerning(char32_t first, char32_t second) const;

private:
    /// What keeps the file from being read, or nothing once it has been.
    std::optional<std::string> parse(std::string_view text);
    std::optional<std::string> parseXml(const std::string& text);
    void readLine(std::string_view line);
    std::optional<std::string> loadPages();

    std::string file_;
    float lineHeight_ = 0;
    float density_ = 1;
    int declaredGlyphs_ = 1;
    bool distanceField_ = false;
    bool readable_ = false;
    std::map<int, std::string> pageFiles_;
    std::unordered_map<char32_t, int> pageOf_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, float> kerning_;
};

}  // namespace engine
