#include "engine/text/Font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <span>

#include "engine/core/Log.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

/// It has Latin, Chinese and Japanese glyphs, and lines low enough for stacked labels.
constexpr std::string_view kDefaultFamily = "WenQuanYi Micro Hei";

constexpr int kAtlasWidth = 1024;
/// A run through the game's screens and four of its fights takes about 130 rows.
constexpr int kFirstAtlasRows = 128;
constexpr int kMostAtlasRows = kAtlasWidth;
constexpr PixelFormat kAtlasFormat = PixelFormat::LA88;
/// The atlas keeps only the coverage of each pixel: white and premultiplied, a glyph's grey
/// level and alpha are both the coverage.
constexpr auto kAtlasRowBytes = std::size_t{kAtlasWidth};
/// Clear pixels around each glyph, so that filtering never reaches a neighbour.
constexpr int kGlyphMargin = 1;
constexpr float kLargestPixelSize = 256;
/// FreeType counts in 64ths of a pixel.
constexpr float kUnitsPerPixel = 64;
constexpr FT_Int32 kRenderFlags = FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT;

/// The atlas's texels for the coverage of some of its rows.
std::vector<std::uint8_t> texelsOf(std::span<const std::uint8_t> coverage) {
    std::vector<std::uint8_t> texels(coverage.size() * bytesPerPixel(kAtlasFormat));
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        texels[2 * i] = texels[2 * i + 1] = coverage[i];
    }
    return texels;
}

struct FontFile {
    std::string path;
    int faceIndex = 0;
};

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

std::string textOf(const Pattern& pattern, const char* property) {
    FcChar8* text = nullptr;
    const bool found = FcPatternGetString(pattern.get(), property, 0, &text) == FcResultMatch;
    return found ? reinterpret_cast<const char*>(text) : "";
}

/// With `exactly` false, the closest installed font will do.
std::optional<FontFile> findFont(const std::string& family, bool exactly) {
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    if (!match || (exactly && textOf(match, FC_FAMILY) != family)) {
        return std::nullopt;
    }
    FontFile file{textOf(match, FC_FILE)};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.faceIndex);
    return file;
}

}  // namespace

GlyphAtlas::GlyphAtlas()
    : firstPixels_(std::async(std::launch::async, [] {
          return std::make_shared<std::vector<std::uint8_t>>(kAtlasRowBytes * kFirstAtlasRows);
      })) {}

void GlyphAtlas::begin() {
    sendChanges();  // The old texture is finished for the glyphs that are still drawn from it.
    pixels_ = firstPixels_.valid()
                  ? firstPixels_.get()
                  : std::make_shared<std::vector<std::uint8_t>>(kAtlasRowBytes * kFirstAtlasRows);
    rows_ = kFirstAtlasRows;
    texture_ =
        make<Texture>(kAtlasWidth, rows_, kAtlasFormat, [pixels = pixels_](Texture& texture) {
            // Rows that it is still to grow by come with the next upload.
            const auto rows = static_cast<std::size_t>(texture.size().y);
            texture.writePixels(0, 0, kAtlasWidth,
                                texelsOf(std::span(*pixels).first(rows * kAtlasRowBytes)));
        });
    x_ = y_ = rowHeight_ = 0;
    changedTop_ = changedBottom_ = 0;
}

Rect GlyphAtlas::add(const FT_Bitmap& coverage) {
    const auto width = static_cast<int>(coverage.width) + 2 * kGlyphMargin;
    const auto height = static_cast<int>(coverage.rows) + 2 * kGlyphMargin;
    if (x_ + width > kAtlasWidth) {
        x_ = 0;
        y_ += std::exchange(rowHeight_, 0);
    }
    if (!texture_ || y_ + height > kMostAtlasRows) {
        begin();
    }
    if (y_ + height > rows_) {
        while (y_ + height > rows_) {
            rows_ *= 2;
        }
        pixels_->resize(kAtlasRowBytes * rows_);
    }
    for (int row = 0; row < static_cast<int>(coverage.rows); ++row) {
        const std::uint8_t* in = coverage.buffer + std::ptrdiff_t{row} * coverage.pitch;
        std::copy_n(in, coverage.width,
                    pixels_->begin() + (y_ + kGlyphMargin + row) * kAtlasWidth + x_ + kGlyphMargin);
    }
    const int bottom = std::min(y_ + height, rows_);
    changedTop_ = hasChanges() ? std::min(changedTop_, y_) : y_;
    changedBottom_ = std::max(changedBottom_, bottom);

    const Rect texels = Rect::at({x_, y_}, {width, height});
    x_ += width;
    rowHeight_ = std::max(rowHeight_, height);
    return texels;
}

void GlyphAtlas::upload() {
    if (!texture_ && firstPixels_.valid() &&
        firstPixels_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        begin();
    }
    sendChanges();
}

void GlyphAtlas::sendChanges() {
    if (!hasChanges()) {
        return;
    }
    if (texture_->size().y < static_cast<float>(rows_)) {
        texture_->resize(kAtlasWidth, rows_);  // its source sends every row
    } else {
        texture_->writePixels(
            0, changedTop_, kAtlasWidth,
            texelsOf(std::span(*pixels_).subspan(changedTop_ * kAtlasRowBytes,
                                                 (changedBottom_ - changedTop_) * kAtlasRowBytes)));
    }
    changedTop_ = changedBottom_ = 0;
}

Font::Font(FT_FaceRec_* face, GlyphAtlas& atlas) : face_(face), atlas_(atlas) {
    if (face_) {
        const auto em = static_cast<float>(face_->units_per_EM);
        ascent_ = static_cast<float>(face_->ascender) / em;
        lineHeight_ = static_cast<float>(face_->ascender - face_->descender) / em;
    }
}

Font::~Font() {
    if (face_) {
        FT_Done_Face(face_);
    }
}

bool Font::hasGlyph(char32_t character) const {
    return face_ && FT_Get_Char_Index(face_, character) != 0;
}

float Font::advance(char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace(character, 0.0F);
    if (isNew && face_) {
        if (!hasGlyph(character)) {
            fault("the font {} has no glyph U+{:04X}", face_->family_name, unsigned{character});
        }
        FT_Fixed units = 0;
        FT_Get_Advance(face_, FT_Get_Char_Index(face_, character), FT_LOAD_NO_SCALE, &units);
        entry->second = static_cast<float>(units) / static_cast<float>(face_->units_per_EM);
    }
    return entry->second;
}

const Font::Glyph& Font::glyph(char32_t character, float pixelSize) {
    const long size = std::lround(std::clamp(pixelSize, 1.0F, kLargestPixelSize) * kUnitsPerPixel);
    const std::uint64_t key = static_cast<std::uint64_t>(size) << 32U | character;
    if (const auto cached = glyphs_.find(key); cached != glyphs_.end()) {
        return cached->second;
    }
    Glyph rendered = render(character, size);
    if (glyphTexture_ != atlas_.texture()) {
        // The atlas has begun anew: letting go of the old glyphs frees its full texture.
        glyphTexture_ = atlas_.texture();
        glyphs_.clear();
    }
    return glyphs_[key] = std::move(rendered);
}

Font::Glyph Font::render(char32_t character, long size) {
    if (!face_ || FT_Set_Char_Size(face_, 0, size, 0, 0) != 0 ||
        FT_Load_Char(face_, character, kRenderFlags) != 0 || face_->glyph->bitmap.width == 0) {
        return {};
    }
    const FT_GlyphSlotRec& slot = *face_->glyph;
    const Rect place = atlas_.add(slot.bitmap);
    // Only half of the margin is drawn: its outer half would blend with what lies beyond it.
    const float drawnMargin = kGlyphMargin / 2.0F;
    const Vec2 corner{slot.bitmap_left, slot.bitmap_top - static_cast<int>(slot.bitmap.rows)};
    return {atlas_.texture(), Rect::around(place.centre(), place.size() - 2 * drawnMargin),
            corner - drawnMargin};
}

FontLibrary::FontLibrary() {
    FT_Init_FreeType(&freeType_);
    defaultAhead_ = std::async(std::launch::async, [this] {
        Opened opened = open(std::string(kDefaultFamily));
        // The first glyph that a face renders has the hinter survey its whole character map,
        // some milliseconds for a font of Chinese and Japanese: done here, it costs no frame.
        if (opened.face && FT_Set_Char_Size(opened.face, 0, 1024, 0, 0) == 0) {
            FT_Load_Char(opened.face, 'A', kRenderFlags);
        }
        return opened;
    });
}

FontLibrary::~FontLibrary() {
    if (defaultAhead_.valid()) {
        if (FT_Face face = defaultAhead_.get().face) {
            FT_Done_Face(face);
        }
    }
    fonts_.clear();
    FT_Done_FreeType(freeType_);
}

FontLibrary::Opened FontLibrary::open(const std::string& family) const {
    Opened opened;
    opened.family = family;
    std::optional<FontFile> file = findFont(family, true);
    opened.installed = file.has_value();
    if (!file && family == kDefaultFamily) {
        file = findFont("sans-serif", false);
    }
    if (file) {
        opened.path = file->path;
        if (FT_New_Face(freeType_, file->path.c_str(), file->faceIndex, &opened.face) != 0) {
            opened.face = nullptr;
        }
    }
    return opened;
}

Font& FontLibrary::adopt(Opened opened) {
    if (!opened.installed) {
        fault("the font {} is not installed", opened.family);
    }
    if (!opened.path.empty() && !opened.face) {
        fault("cannot read the font {}", opened.path);
    }
    std::shared_ptr<Font>& entry = fonts_[opened.family];
    entry = std::make_shared<Font>(opened.face, atlas_);
    return *entry;
}

Font& FontLibrary::font(std::string_view family) {
    if (defaultAhead_.valid()) {
        adopt(defaultAhead_.get());
    }
    if (const auto known = fonts_.find(family); known != fonts_.end()) {
        return *known->second;
    }
    Opened opened = open(std::string(family));
    if (!opened.installed && family != kDefaultFamily) {
        Font& standIn = font(kDefaultFamily);
        fonts_.emplace(family, fonts_.find(kDefaultFamily)->second);
        return standIn;
    }
    return adopt(std::move(opened));
}

void FontLibrary::prepare(std::string_view family, float fontSize, std::string_view text) {
    Font& face = font(family);
    for (const char32_t character : decodeUtf8(text)) {
        face.glyph(character, fontSize * pixelsPerPoint_);
    }
}

}  // namespace engine
