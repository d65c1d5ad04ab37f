// Files as other people's tools write them: sheets from a texture packer, a bitmap font from a font
// tool, particle systems and PVR textures in the forms of their editors. Each is compared with
// what it means: the sprites that went into a sheet, the pages of a font, the paths that a particle
// file describes.

#include <png.h>
#include <zlib.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <glm/trigonometric.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Label.h"
#include "tests/engine/EngineTest.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

const std::filesystem::path kOutside = OUTSIDE_FILES;

// Reads a file whole, in binary mode so that no platform rewrites its line ends. Copying through
// rdbuf() leaves the state of the file stream alone, so the check after it still tells whether the
// file opened. EXPECT does not stop the test: a missing file is reported by name and an empty
// string is returned.
std::string fixture(const std::string& name) {
    std::ifstream file(kOutside / name, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    EXPECT_TRUE(file) << name;
    return bytes.str();
}

/// The pixels of a PNG file, as they look over black: their colours multiplied by their alpha.
struct OverBlack {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  ///< Row by row, from the top.

    // The vector's own at() throws for an index beyond the last pixel. A column beyond the width
    // is not caught: it lands in the next row.
    Pixel at(int x, int y) const { return pixels.at(y * width + x); }
};

// Reads the PNG with libpng's simplified interface and reduces it to three colours a pixel, since
// over black the alpha has done its work once it is multiplied in. A value of 200 with an alpha of
// 128 becomes 200 * 128 / 255 = 100.4, so 100. The source must have straight alpha, or it would be
// multiplied twice.
OverBlack overBlack(const std::string& pngFile) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const std::string bytes = fixture(pngFile);
    EXPECT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
    // The format is set between the two calls: the first fills the image with what the file holds,
    // the second converts to what is asked for here. PNG_IMAGE_SIZE depends on it too, so the
    // buffer must be sized after this line.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr));
    OverBlack picture{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        const auto cover = [&](std::uint8_t value) {
            return static_cast<std::uint8_t>(std::lround(value * rgba[i + 3] / 255.0));
        };
        picture.pixels.push_back({cover(rgba[i]), cover(rgba[i + 1]), cover(rgba[i + 2])});
    }
    return picture;
}

/// Where the shot differs from the picture drawn with its upper left corner at (x, top), by more
/// than rounding; "" when nowhere.
std::string differences(const Screenshot& shot, const OverBlack& picture, int x, int top) {
    std::string found;
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column) {
            const Pixel want = picture.at(column, row);
            const Pixel got = shot.at(x + column, top - 1 - row);
            // One step in a channel is allowed, because the renderer and overBlack() may round the
            // same product differently.
            const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
            if (!near(want.r, got.r) || !near(want.g, got.g) || !near(want.b, got.b)) {
                // The place is given in the picture's own coordinates, from its upper left corner,
                // so that it can be looked up in the source file.
                found += fmt::format("({},{}) wants {},{},{} and has {},{},{}; ", column, row,
                                     want.r, want.g, want.b, got.r, got.g, got.b);
            }
        }
    }
    return found;
}

class OutsideFiles : public EngineTest {
protected:
    // The name stays the same, so that files which refer to one another by name still find each
    // other.
    void copy(const std::string& name) const { writeFile(name, fixture(name)); }
    /// Draws every sprite from its frame, side by side, and compares each with its picture.
    void expectSpritesAsPacked();
    /// With its four pages.
    void copyFont(const std::string& font) const;
};

// --- Sprite sheets -------------------------------------------------------------------------------

const char* const kSprites[] = {"knot.png", "bar.png", "dot.png", "dot-again.png"};

// The sheet must be loaded before, as the sprites are made by frame name alone. They stay in the
// scene until the caller removes them; the gap of 10 pixels keeps one sprite out of the rectangle
// in which the next is compared.
void OutsideFiles::expectSpritesAsPacked() {
    int x = 10;
    for (const char* name : kSprites) {
        const OverBlack source = overBlack(fmt::format("sprites/{}", name));
        auto sprite = scene->add(make<Sprite>(name));
        sprite->setAnchor({0, 0});
        sprite->setPosition({static_cast<float>(x), 100});
        // The size must be that of the picture before packing, even where the sheet holds it
        // trimmed or turned.
        EXPECT_EQ(sprite->width(), static_cast<float>(source.width)) << name;
        EXPECT_EQ(sprite->height(), static_cast<float>(source.height)) << name;
        // The sprite stands on y 100 with its lower left corner, so its upper edge is at 100 plus
        // its height. A trimmed border is compared as well: it must show as black, and the rest
        // must not have slid into it.
        EXPECT_EQ(differences(shot(), source, x, 100 + source.height), "") << name;
        x += source.width + 10;
    }
}

TEST_F(OutsideFiles, EveryFormOfSheetDrawsTheSpritesThatWentIn) {
    // The knot is trimmed, and turned in the packings that may turn; the two dots share a place.
    const struct {
        const char* sheet;
        const char* texture;
    } forms[] = {
        {"sheet-format0.plist", "sheet-upright.png"},
        {"sheet-format1.plist", "sheet-upright.png"},
        {"sheet-format2.plist", "sheet.png"},
        {"sheet-format3.plist", "sheet.png"},
        {"sheet-premultiplied.plist", "sheet-premultiplied.png"},
    };
    // Both ways of loading must end in the same picture: loadSheet() alone, and loadSheet() after
    // a prefetch that has had one step.
    for (const bool prefetched : {false, true}) {
        for (const auto& form : forms) {
            SCOPED_TRACE(fmt::format("{}{}", form.sheet, prefetched ? ", prefetched" : ""));
            copy(form.sheet);
            copy(form.texture);
            if (prefetched) {
                assets().prefetchSheet(form.sheet);
                step();
            }
            assets().loadSheet(form.sheet);
            expectSpritesAsPacked();
            // The forms share their frame names, and some share a texture. The sprites go first,
            // then the sheet, then what the assets still hold, so that the next round is drawn
            // from its own files and not from those of the last.
            scene->removeChildren();
            assets().releaseSheet(form.sheet);
            assets().purge();
        }
    }
}

TEST_F(OutsideFiles, ATextureThatTheCallerNamesTakesTheSheetsOwnPlace) {
    copy("sheet-format3.plist");
    writeFile("monster.png", fixture("sheet.png"));  // The sheet's own "sheet.png" is absent.
    // The sheet's text still names "sheet.png", which was not written, so the sprites can be right
    // only if the second argument is used in its stead.
    assets().loadSheet("sheet-format3.plist", "monster.png");
    expectSpritesAsPacked();
}

// --- Bitmap fonts --------------------------------------------------------------------------------

void OutsideFiles::copyFont(const std::string& font) const {
    // The argument chooses the description only; the pages have the same names for whichever font
    // is given.
    copy(font);
    for (int page = 0; page < 4; ++page) {
        copy(fmt::format("serif.{}.png", page));
    }
}

TEST_F(OutsideFiles, EachGlyphIsCutFromItsOwnPage) {
    copyFont("serif.fnt");
    // Every glyph lies at the upper left corner of a page of its own.
    const struct {
        const char* text;
        int page;
        int width;
        int height;
        int xOffset;
        int yOffset;
    } glyphs[] = {{"A", 0, 20, 19, -1, 0},
                  {"V", 1, 20, 19, -1, 0},
                  {"T", 2, 18, 19, -1, 0},
                  {"o", 3, 14, 15, 0, 4}};
    // Offsets in a font file run down from the top of the line, while the label stands on its
    // lower edge at y 100. The top of a glyph is therefore 100 + 29 - yOffset: for "o" that is
    // 125, and its 15 rows fill y 124 down to 110.
    constexpr int kLineHeight = 29;
    int left = 10;
    for (const auto& glyph : glyphs) {
        SCOPED_TRACE(glyph.text);
        auto label = scene->add(make<BitmapLabel>(glyph.text, "serif.fnt"));
        label->setAnchor({0, 0});
        label->setPosition({static_cast<float>(left), 100});
        EXPECT_EQ(label->height(), kLineHeight);
        const OverBlack page = overBlack(fmt::format("serif.{}.png", glyph.page));
        // The expected cell is cut by hand from the upper left corner of the page, independently
        // of the engine's reading of the font. A glyph taken from the wrong page would differ from
        // it.
        OverBlack cell{glyph.width, glyph.height, {}};
        for (int row = 0; row < glyph.height; ++row) {
            for (int column = 0; column < glyph.width; ++column) {
                cell.pixels.push_back(page.at(column, row));
            }
        }
        EXPECT_EQ(
            differences(shot(), cell, left + glyph.xOffset, 100 + kLineHeight - glyph.yOffset), "");
        scene->removeChildren();
        left += 30;
    }
}

// A line is as wide as its advances plus the kerning between neighbours: "AVTo" is 17 + 17 + 16 +
// 14 - 1 - 2 = 61. Order matters, as "oT" has no pair and stays at 30. A label of two lines has
// the width of the wider one: 33 for "AV" against 28 for "To".
TEST_F(OutsideFiles, KerningPairsMoveTheNextGlyph) {
    copyFont("serif.fnt");
    // The advances are A 17, V 17, T 16 and o 14; the file kerns A-V by -1, V-A and T-o by -2.
    const struct {
        const char* text;
        float width;
    } texts[] = {{"AV", 33}, {"VA", 32},   {"To", 28},    {"oT", 30},
                 {"TT", 32}, {"AVTo", 61}, {"AV\nTo", 33}};
    for (const auto& text : texts) {
        EXPECT_EQ(make<BitmapLabel>(text.text, "serif.fnt")->width(), text.width) << text.text;
    }
}

TEST_F(OutsideFiles, TheXmlFormOfAFontSaysWhatItsTextFormSays) {
    copyFont("serif.fnt");
    copy("serif.xml.fnt");
    const Ref<BitmapFont> text = assets().bitmapFont("serif.fnt");
    const Ref<BitmapFont> xml = assets().bitmapFont("serif.xml.fnt");
    EXPECT_EQ(xml->lineHeight(), text->lineHeight());
    // The view leaves out the literal's closing zero, which a loop over the bare array would visit
    // as a fifth character.
    for (const char32_t first : std::u32string_view(U"AVTo")) {
        const BitmapFont::Glyph& want = text->glyph(first);
        const BitmapFont::Glyph& got = xml->glyph(first);
        // Both descriptions name the same page files, so the two fonts must share one texture
        // object. The first half of the condition keeps two null textures from passing as equal.
        EXPECT_TRUE(got.texture && got.texture == want.texture);
        EXPECT_EQ(got.texels, want.texels);
        EXPECT_EQ(got.offset, want.offset);
        EXPECT_EQ(got.advance, want.advance);
        for (const char32_t second : std::u32string_view(U"AVTo")) {
            EXPECT_EQ(xml->kerning(first, second), text->kerning(first, second));
        }
    }
    // The loop only compares the two forms with each other and would pass if both had lost their
    // kerning. This fixed value rules that out.
    EXPECT_EQ(xml->kerning(U'V', U'o'), -2);
}

// --- Particle systems ----------------------------------------------------------------------------

/// The centre of the lit pixels, from the lower left.
Vec2 centreOfLight(const Screenshot& shot) {
    Vec2 sum{0, 0};
    int lit = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            if (shot.at(x, y).r > 127) {
                sum += Vec2{x + 0.5F, y + 0.5F};
                ++lit;
            }
        }
    }
    return lit > 0 ? sum / static_cast<float>(lit) : Vec2{-1, -1};
}

TEST_F(OutsideFiles, ParticlesOfTheRadiusModeCircleTheirEmitter) {
    copy("circling.plist");
    copy("spark.png");
    auto emitter = scene->add(make<ParticleSystem>("circling.plist"));
    emitter->setPosition({100, 100});
    // The file turns a quarter a second from the right, and shrinks the radius from 60 to 20 over
    // a life of two seconds. Its gravity and speed would have pulled the particle away.
    const struct {
        // Frames are counted from the start, at sixty a second. After 30 of them, half a second,
        // the angle is 90 * 0.5 = 45 degrees and the radius 60 - 40 * 0.5 / 2 = 50.
        int frames;
        float degrees;
        float radius;
    } moments[] = {{30, 45, 50}, {60, 90, 40}, {90, 135, 30}};
    int frames = 0;
    for (const auto& moment : moments) {
        // The moments are totals, so only the frames since the last one are stepped.
        step(moment.frames - frames);
        frames = moment.frames;
        const float angle = glm::radians(moment.degrees);
        const Vec2 want = Vec2{100, 100} + Vec2{std::cos(angle), std::sin(angle)} * moment.radius;
        const Vec2 got = centreOfLight(shot());
        EXPECT_NEAR(got.x, want.x, 1) << moment.frames;
        EXPECT_NEAR(got.y, want.y, 1) << moment.frames;
    }
}

TEST_F(OutsideFiles, AParticleFileMayCarryItsTexture) {
    copy("carried.plist");
    scene->add(make<ParticleSystem>("carried.plist"))->setPosition({100, 100});
    // The texture named in the file has not been written at this point, so a red spark can come
    // only from the image data inside the file.
    step();
    EXPECT_EQ(letterOf(shot().at(100, 100)), 'R');

    // Where the texture that it names is present, that one is drawn.
    writeFile("carried-spark.png", png({"B"}));
    // The first system must go, or its red spark would lie at the same place as the new one.
    scene->removeChildren();
    scene->add(make<ParticleSystem>("carried.plist"))->setPosition({100, 100});
    step();
    EXPECT_EQ(letterOf(shot().at(100, 100)), 'B');
}

// --- PVR textures --------------------------------------------------------------------------------

std::string littleEndian(std::uint32_t value) {
    std::string bytes;
    for (int i = 0; i < 4; ++i) {
        bytes += static_cast<char>(value >> (8 * i) & 0xFFU);
    }
    return bytes;
}

/// A texture one pixel high, with a header of the first version.
std::string pvr2(std::uint32_t format, int width, const std::string& pixels) {
    std::string header = littleEndian(52) + littleEndian(1) + littleEndian(width) +
                         littleEndian(0) + littleEndian(format) + littleEndian(pixels.size()) +
                         littleEndian(pixels.size() * 8 / width);
    header += std::string(16, '\0') + "PVR!" + littleEndian(1);
    return header + pixels;
}

/// The same with a header of the third version, its layout spelt out, and some metadata.
std::string pvr3(const std::string& channels, std::array<std::uint8_t, 4> bits, int width,
                 const std::string& pixels, std::uint32_t flags = 0) {
    std::string layout = channels + std::string(4 - channels.size(), '\0');
    // Inside this loop the name means the bits of one channel and hides the parameter; below the
    // loop it is the width in pixels again.
    for (const std::uint8_t width : bits) {
        layout += static_cast<char>(width);
    }
    const std::string metadata =
        littleEndian(0x03525650) + littleEndian(3) + littleEndian(4) + littleEndian(0);
    return std::string("PVR\x03", 4) + littleEndian(flags) + layout + littleEndian(0) +
           littleEndian(0) + littleEndian(1) + littleEndian(width) + littleEndian(1) +
           littleEndian(1) + littleEndian(1) + littleEndian(1) + littleEndian(metadata.size()) +
           metadata + pixels;
}

// Puts 16 bytes before the compressed data: the magic, eight zeros and the size of the texture
// once unpacked. A texture of 74 bytes ends the header with 00 00 00 4A. Another magic changes the
// label only; the data stays plain zlib.
std::string zlibArchive(const std::string& texture, std::string_view magic = "CCZ!") {
    uLongf size = compressBound(texture.size());
    std::string packed(size, '\0');
    // On entry the size is the room available, on return the bytes written. The rest of the buffer
    // is cut off below.
    compress(reinterpret_cast<Bytef*>(packed.data()), &size,
             reinterpret_cast<const Bytef*>(texture.data()), texture.size());
    // The header's numbers are big-endian: method, version, a reserved word and the size.
    return std::string(magic) + std::string(8, '\0') +
           std::string{static_cast<char>(texture.size() >> 24U),
                       static_cast<char>(texture.size() >> 16U),
                       static_cast<char>(texture.size() >> 8U), static_cast<char>(texture.size())} +
           packed.substr(0, size);
}

// Takes ints because a braced list of chars would refuse 255 as a narrowing conversion. Zero bytes
// are kept, where a string made from a plain literal would end at the first one.
std::string bytes(std::initializer_list<int> values) {
    std::string text;
    for (const int value : values) {
        text += static_cast<char>(value);
    }
    return text;
}

TEST_F(OutsideFiles, PvrTexturesOfEachLayoutLoad) {
    // Red, blue and clear, or white where a layout has no colour.
    const struct {
        const char* name;
        // Pixels of 16 bits are stored low byte first. In 565, 00 F8 is 0xF800, the five red bits,
        // and 1F 00 is the five blue ones. In 5551 the lowest bit is alpha, so red is 0xF801 and
        // blue 0x003F. In 4444 red is 0xF00F.
        std::string texture;
        // A dot stands for black, whether the pixel is clear or, as in the layouts without alpha,
        // black itself. The last entry uses both: full light with alpha, no light with alpha, and
        // full light without alpha give "W..".
        const char* letters;
    } textures[] = {
        {"565", pvr2(0x13, 3, bytes({0x00, 0xF8, 0x1F, 0x00, 0x00, 0x00})), "RB."},
        {"5551", pvr2(0x11, 3, bytes({0x01, 0xF8, 0x3F, 0x00, 0x00, 0x00})), "RB."},
        {"888", pvr2(0x15, 3, bytes({255, 0, 0, 0, 0, 255, 0, 0, 0})), "RB."},
        {"A8", pvr2(0x1B, 3, bytes({255, 255, 0})), "WW."},
        {"BGRA8888", pvr2(0x1A, 3, bytes({0, 0, 255, 255, 255, 0, 0, 255, 0, 0, 0, 0})), "RB."},
        {"v3 rgba8888",
         pvr3("rgba", {8, 8, 8, 8}, 3, bytes({255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 0, 0})), "RB."},
        {"v3 rgba4444", pvr3("rgba", {4, 4, 4, 4}, 3, bytes({0x0F, 0xF0, 0xFF, 0x00, 0, 0})),
         "RB."},
        {"v3 rgb565", pvr3("rgb", {5, 6, 5, 0}, 3, bytes({0x00, 0xF8, 0x1F, 0x00, 0, 0})), "RB."},
        {"v3 rgba5551", pvr3("rgba", {5, 5, 5, 1}, 3, bytes({0x01, 0xF8, 0x3F, 0x00, 0, 0})),
         "RB."},
        {"v3 rgb888", pvr3("rgb", {8, 8, 8, 0}, 3, bytes({255, 0, 0, 0, 0, 255, 0, 0, 0})), "RB."},
        {"v3 a8", pvr3("a", {8, 0, 0, 0}, 3, bytes({255, 255, 0})), "WW."},
        {"v3 la88", pvr3("la", {8, 8, 0, 0}, 3, bytes({255, 255, 0, 255, 255, 0})), "W.."},
    };
    for (const auto& texture : textures) {
        SCOPED_TRACE(texture.name);
        const std::string file = fmt::format("{}.pvr.ccz", texture.name);
        writeFile(file, zlibArchive(texture.texture));
        // The sprites lie on the same spot, so an older one would show through the clear pixel of
        // the next.
        scene->removeChildren();
        auto sprite = scene->add(make<Sprite>(assets().picture(file)));
        sprite->setAnchor({0, 0});
        sprite->setScale(10);
        EXPECT_THAT(lettersOf(shot(), 3, 1), ElementsAre(texture.letters));
    }
}

TEST_F(OutsideFiles, PremultipliedPixelsAreNotMultipliedAgain) {
    // Half-clear red, whose red is halved already; over black it shows red 128.
    const std::string pixel = bytes({128, 0, 0, 128});
    const struct {
        const char* name;
        std::string file;
    } textures[] = {
        {"flagged.pvr.ccz", zlibArchive(pvr3("rgba", {8, 8, 8, 8}, 1, pixel, 0x2))},
        {"straight.pvr.ccz", zlibArchive(pvr3("rgba", {8, 8, 8, 8}, 1, bytes({255, 0, 0, 128})))},
    };
    for (const auto& texture : textures) {
        writeFile(texture.name, texture.file);
        scene->removeChildren();
        auto sprite = scene->add(make<Sprite>(assets().picture(texture.name)));
        sprite->setAnchor({0, 0});
        sprite->setScale(10);
        // The single pixel is enlarged to ten by ten, and (5, 5) is well inside it, away from
        // filtered edges.
        EXPECT_NEAR(shot().at(5, 5).r, 128, 1) << texture.name;
    }
}

TEST_F(OutsideFiles, DamagedFilesOfTheseFormsAreFaultsAndNeverCrash) {
    // The files that the formats refer to are put in place whole, so that the damaged file is the
    // one thing wrong.
    copyFont("serif.fnt");
    copy("sheet.png");
    copy("spark.png");
    const auto picture = [](const std::string& name) -> Ref<Node> {
        return make<Sprite>(assets().picture(name));
    };
    const auto particles = [](const std::string& name) -> Ref<Node> {
        return make<ParticleSystem>(name);
    };
    const struct {
        std::string bytes;
        // Goes as far as a node made from the file, not just its parsing, so damage that shows up
        // when the contents are used is covered as well.
        std::function<Ref<Node>(const std::string&)> load;
    } formats[] = {
        {zlibArchive(pvr3("rgb", {5, 6, 5, 0}, 3, bytes({0x00, 0xF8, 0x1F, 0x00, 0, 0}))), picture},
        {zlibArchive(pvr2(0x11, 3, bytes({0x01, 0xF8, 0x3F, 0x00, 0x00, 0x00}))), picture},
        {fixture("serif.xml.fnt"),
         [](const std::string& name) { return make<BitmapLabel>("AVTo", name); }},
        {fixture("sheet-format3.plist"),
         [](const std::string& name) {
             // With the texture named here, damage to the texture's name inside the sheet does not
             // decide which picture is loaded.
             assets().loadSheet(name, "sheet.png");
             return make<Sprite>("knot.png");
         }},
        {fixture("circling.plist"), particles},
        {fixture("carried.plist"), particles},
    };
    for (const auto& format : formats) {
        expectDamageReported(format.bytes, format.load);
    }
}

// --- What is not read ----------------------------------------------------------------------------

TEST_F(OutsideFiles, WhatTheGameDoesNotReadIsRefusedByNameAndReason) {
    // The XML font below names this picture as its page 0. With it present, the glyph's reference
    // to page 3 is what remains to be refused.
    writeFile("dot.png", png({"W"}));
    const std::string pvrtc = pvr2(0x19, 8, std::string(32, '\0'));
    const auto picture = [](const std::string& name) {
        return make<Sprite>(assets().picture(name));
    };
    const auto font = [](const std::string& name) { return make<BitmapLabel>("A", name); };
    const auto particles = [](const std::string& name) { return make<ParticleSystem>(name); };
    const struct {
        std::string bytes;
        std::function<Ref<Node>(const std::string&)> load;
        // Words that the fault must contain. A third-version header whose four letters are a plain
        // number, with all bits zero, names a compressed format by that number, which is how 2
        // comes to be PVRTC. In the archive that must mention zlib, the bytes 0, 1 are a
        // big-endian method of 1, where zlib is 0.
        const char* reason;
    } files[] = {
        {zlibArchive(pvrtc, "CCZp"), picture, "encrypted"},
        {zlibArchive(pvrtc), picture, "PVRTC"},
        {zlibArchive(pvr3(std::string(littleEndian(2)), {0, 0, 0, 0}, 8, std::string(32, '\0'))),
         picture, "PVRTC"},
        {zlibArchive(pvr3("rgba", {16, 16, 16, 16}, 1, std::string(8, '\0'))), picture,
         "r16g16b16a16"},
        {zlibArchive(pvr2(0x14, 1, std::string(2, '\0'))), picture, "0x14"},
        {"CCZ!" + bytes({0, 1}) + std::string(10, '\0'), picture, "zlib"},
        {fixture("serif-msdf.xml.fnt"), font, "distance fields"},
        {"BMF\x03" + std::string(20, '\0'), font, "binary"},
        {"<font><common lineHeight=\"10\"/><pages><page id=\"0\" file=\"dot.png\"/></pages>"
         "<chars><char id=\"65\" x=\"0\" y=\"0\" width=\"1\" height=\"1\" xadvance=\"1\" "
         "page=\"3\"/></chars></font>",
         font, "page 3"},
        {plist("<key>textureFileName</key><string>gone.png</string><key>textureImageData</key>"
               "<string>not base64!</string><key>maxParticles</key><real>1</real>"),
         particles, "malformed"},
    };
    int count = 0;
    for (const auto& file : files) {
        // The ending is the same for all and says nothing of the form, so the loaders must go by
        // the contents.
        const std::string name = fmt::format("refused{}.bin", ++count);
        SCOPED_TRACE(file.reason);
        writeFile(name, file.bytes);
        scene->add(file.load(name));
        // What came of the refused file is stepped and drawn like any other node. Nodes of earlier
        // rounds stay in the scene, so a fault that they repeated with each frame would turn up
        // among those of a later file.
        step();
        director.draw();
        // One matcher in ElementsAre asks for exactly one fault, and that one must hold both the
        // file's name and the reason.
        EXPECT_THAT(takeFaults(), ElementsAre(AllOf(HasSubstr(name), HasSubstr(file.reason))));
    }
}

}  // namespace
