/// Outline fonts: their measures, and their glyphs rendered on demand into a shared texture.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/graphics/Texture.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// Packs small pictures into one texture, row by row.
class GlyphAtlas {
public:
    /// Copies the picture in, and returns its texels in `texture()`. A full texture is left to
    /// those who still hold it, and a new one begun.
    Rect add(const Image& picture);
    const Ref<Texture>& texture() const { return texture_; }

private:
    Ref<Texture> texture_;
    int x_ = 0;
    int y_ = 0;
    int rowHeight_ = 0;
};

/// Measures are in ems: multiply them by the font size.
class Font {
public:
    struct Glyph {
        Ref<Texture> texture;
        Rect texels;
        /// From the pen on the baseline to the picture's lower left corner, in pixels.
        Vec2 offset;
    };

    /// Takes the face over. Without one the font has no glyphs.
    Font(FT_FaceRec_* face, GlyphAtlas& atlas);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    float ascent() const { return ascent_; }
    float lineHeight() const { return lineHeight_; }
    bool hasGlyph(char32_t character) const;
    float advance(char32_t character);
    /// Good until the next call.
    const Glyph& glyph(char32_t character, float pixelSize);

private:
    Glyph render(char32_t character, long size);

    FT_FaceRec_* face_;
    GlyphAtlas& atlas_;
    float ascent_ = 1;
    float lineHeight_ = 1;
    std::unordered_map<char32_t, float> advances_;
    /// By size and character. All lie in `glyphTexture_`.
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    Ref<Texture> glyphTexture_;
};

/// Finds installed fonts by family name.
class FontLibrary {
public:
    FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    /// The default font stands in for a family that is not installed.
    Font& font(std::string_view family);

private:
    FT_LibraryRec_* freeType_ = nullptr;
    GlyphAtlas atlas_;
    std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts_;
};

}  // namespace engine
