#include "engine/text/Font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/files/Image.h"

namespace engine {
namespace {

/// It has Latin, Chinese and Japanese glyphs, and lines low enough for stacked labels.
constexpr std::string_view kDefaultFamily = "WenQuanYi Micro Hei";

constexpr int kAtlasSide = 1024;
/// Clear pixels around each glyph, so that filtering never reaches a neighbour.
constexpr int kGlyphMargin = 1;
constexpr float kLargestPixelSize = 256;
/// FreeType counts in 64ths of a pixel.
constexpr float kUnitsPerPixel = 64;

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

Image whitePicture(const FT_Bitmap& coverage) {
    const auto width = static_cast<int>(coverage.width);
    const auto height = static_cast<int>(coverage.rows);
    Image picture(width + 2 * kGlyphMargin, height + 2 * kGlyphMargin);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int pixel = (y + kGlyphMargin) * picture.width + x + kGlyphMargin;
            const auto channels = picture.bytes.begin() + pixel * Image::kChannels;
            std::fill_n(channels, 3, kOpaque);
            channels[3] = coverage.buffer[y * coverage.pitch + x];
        }
    }
    return picture;
}

}  // namespace

Rect GlyphAtlas::add(const Image& picture) {
    if (x_ + picture.width > kAtlasSide) {
        x_ = 0;
        y_ += std::exchange(rowHeight_, 0);
    }
    if (!texture_ || y_ + picture.height > kAtlasSide) {
        texture_ = make<Texture>(kAtlasSide, kAtlasSide, PixelFormat::RGBA8888);
        x_ = y_ = rowHeight_ = 0;
    }
    texture_->write(x_, y_, picture);
    const Rect texels = Rect::at({x_, y_}, {picture.width, picture.height});
    x_ += picture.width;
    rowHeight_ = std::max(rowHeight_, picture.height);
    return texels;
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
    constexpr FT_Int32 kFlags = FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT;
    if (!face_ || FT_Set_Char_Size(face_, 0, size, 0, 0) != 0 ||
        FT_Load_Char(face_, character, kFlags) != 0 || face_->glyph->bitmap.width == 0) {
        return {};
    }
    const FT_GlyphSlotRec& slot = *face_->glyph;
    const Rect place = atlas_.add(whitePicture(slot.bitmap));
    // Only half of the margin is drawn: its outer half would blend with what lies beyond it.
    const float drawnMargin = kGlyphMargin / 2.0F;
    const Vec2 corner{slot.bitmap_left, slot.bitmap_top - static_cast<int>(slot.bitmap.rows)};
    return {atlas_.texture(), Rect::around(place.centre(), place.size() - 2 * drawnMargin),
            corner - drawnMargin};
}

FontLibrary::FontLibrary() {
    FT_Init_FreeType(&freeType_);
}

FontLibrary::~FontLibrary() {
    fonts_.clear();
    FT_Done_FreeType(freeType_);
}

Font& FontLibrary::font(std::string_view family) {
    std::shared_ptr<Font>& entry = fonts_[std::string(family)];
    if (entry) {
        return *entry;
    }
    std::optional<FontFile> file = findFont(std::string(family), true);
    if (!file && family != kDefaultFamily) {
        font(kDefaultFamily);
        entry = fonts_.find(kDefaultFamily)->second;
        return *entry;
    }
    if (!file) {
        fault("the font {} is not installed", family);
        file = findFont("sans-serif", false);
    }
    FT_Face face = nullptr;
    if (file && FT_New_Face(freeType_, file->path.c_str(), file->faceIndex, &face) != 0) {
        fault("cannot read the font {}", file->path);
        face = nullptr;
    }
    entry = std::make_shared<Font>(face, atlas_);
    return *entry;
}

}  // namespace engine
