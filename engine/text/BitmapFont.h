/// A font of ready-made pictures: a BMFont text file and its one texture.
///
/// The "common" line may add `density=N`: the file's lengths are then N to a point, which keeps
/// a font sharp that is drawn enlarged.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/graphics/Texture.h"

namespace engine {

class BitmapFont : public Object {
public:
    struct Glyph {
        Rect texels;
        Vec2 size;
        /// From the pen at the top of the line to the picture's upper left corner; y goes down.
        Vec2 offset;
        float advance = 0;
    };

    explicit BitmapFont(std::string_view file);

    const Ref<Texture>& texture() const { return texture_; }
    float lineHeight() const { return lineHeight_; }
    bool hasGlyph(char32_t character) const { return glyphs_.contains(character); }
    /// A character that the font lacks is a fault, and has an empty glyph.
    const Glyph& glyph(char32_t character) const;

private:
    bool parse(std::string_view text);

    std::string file_;
    Ref<Texture> texture_;
    float lineHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
