/// Outline fonts: their measures, and their glyphs rendered on demand into a shared texture.
#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/graphics/Texture.h"

struct FT_Bitmap_;
struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// Packs glyphs into one texture, row by row. They are white, so a grey level and an alpha of two
/// bytes hold each pixel, in graphics memory and in the copy that a new GL context is given. The
/// texture begins a few rows high and grows taller as the rows fill, up to a square: a run through
/// the game's screens and four of its fights fills about an eighth of one.
class GlyphAtlas {
public:
    /// Has the first texture's pixels cleared on a thread of their own.
    GlyphAtlas();

    /// Copies the coverage in with a clear margin, and returns its texels in `texture()`. A full
    /// texture is left to those who still hold it, and a new one begun. The texture has the new
    /// pixels, and any new rows, only after `upload`.
    Rect add(const FT_Bitmap_& coverage);
    const Ref<Texture>& texture() const { return texture_; }
    /// Gives the texture the rows that have changed since the last upload, in one call. Before
    /// any glyph, it makes the first texture as soon as its pixels are cleared: made by the first
    /// glyph, it cost that frame some milliseconds.
    void upload();
    bool hasChanges() const { return changedTop_ < changedBottom_; }

private:
    void begin();
    void sendChanges();

    std::future<std::shared_ptr<std::vector<std::uint8_t>>> firstPixels_;

    Ref<Texture> texture_;
    /// The coverage of what the texture holds, a byte a pixel, and the rows that it is to have.
    std::shared_ptr<std::vector<std::uint8_t>> pixels_;
    int rows_ = 0;
    int x_ = 0;
    int y_ = 0;
    int rowHeight_ = 0;
    int changedTop_ = 0;
    int changedBottom_ = 0;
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

    /// Glyphs are rendered for the pixels of the surface: so many to a point.
    void setPixelsPerPoint(float density) { pixelsPerPoint_ = density; }
    float pixelsPerPoint() const { return pixelsPerPoint_; }
    /// Renders the glyphs of a text ahead, as a label in this font and size would draw them.
    void prepare(std::string_view family, float fontSize, std::string_view text);
    /// Hands the glyphs rendered since the last call to graphics memory, so that drawing finds
    /// them there. The director calls it before each frame's first draw.
    void uploadGlyphs() { atlas_.upload(); }

private:
    /// A face as the library found it, before anyone has been told what went wrong.
    struct Opened {
        std::string family;
        bool installed = false;
        std::string path;
        FT_FaceRec_* face = nullptr;
    };

    Opened open(const std::string& family) const;
    Font& adopt(Opened opened);

    FT_LibraryRec_* freeType_ = nullptr;
    GlyphAtlas atlas_;
    std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts_;
    float pixelsPerPoint_ = 1;
    /// The default font, which the fontconfig's first search makes slow to find, is opened on a
    /// thread of its own as the game starts.
    std::future<Opened> defaultAhead_;
};

}  // namespace engine
