/*
 * Checks text from line breaking to the pixels on the screen. Line breaks are tested on the layout
 * function alone, with every character one unit wide; the rest adds labels to a scene, captures
 * the window and counts grey levels or compares whole pictures. The glyph atlas is watched through
 * texture sizes, living bytes and upload counts, which shows when glyphs are stored and sent. One
 * test renders the same characters with FreeType directly and expects the same levels. Bitmap and
 * strip fonts are read back as a grid of colour letters.
 */
#include <ft2build.h>
#include FT_FREETYPE_H

#include <fontconfig/fontconfig.h>

#include <chrono>
#include <map>
#include <thread>

#include "engine/scene/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "tests/engine/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Text = EngineTest;

// Each character measures 1, so the width given is a number of characters to a line. A width of 0
// sets no limit, as the last line-break case relies on.
std::vector<std::u32string> linesOf(std::string_view text, float columns) {
    std::vector<std::u32string> lines;
    for (const auto& line : layOutText(text, columns, [](char32_t) { return 1.0F; }).lines) {
        lines.emplace_back();
        for (const auto& glyph : line.glyphs) {
            lines.back() += glyph.character;
        }
    }
    return lines;
}

// Looks at the red channel alone, which is enough for white text on black. Both ends of the range
// count. The area is compared with pixel positions, so a label's bounds fit here only while one
// point is one pixel.
int countPixels(const Screenshot& shot, const Rect& area, int darkest, int brightest) {
    int count = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const int level = shot.at(x, y).r;
            count += area.contains({x, y}) && level >= darkest && level <= brightest ? 1 : 0;
        }
    }
    return count;
}

TEST(LineBreaks, FollowEachLanguage) {
    // "link three" fills the ten columns exactly; the space at the break is dropped, and the
    // newline starts a line of its own.
    EXPECT_THAT(linesOf("link three tiles\nnow", 10), ElementsAre(U"link three", U"tiles", U"now"));
    EXPECT_THAT(linesOf("unbreakable", 6), ElementsAre(U"unbrea", U"kable"));
    // No line begins with a full stop or a comma.
    EXPECT_THAT(linesOf("连接三个。然后", 4), ElementsAre(U"连接三", U"个。然后"));
    // Four characters would fit as "つないで", but the next line would then begin with the comma, so
    // "で" moves down with it.
    EXPECT_THAT(linesOf("つないで、たたかう", 4), ElementsAre(U"つない", U"で、たた", U"かう"));
    // The two bytes after "a" begin a three-byte character that never ends. Together they become
    // one replacement character.
    EXPECT_THAT(linesOf("a\xE4\xB8", 0), ElementsAre(U"a\uFFFD"));
}

TEST_F(Text, WrappedLinesAreDrawnInsideTheirBox) {
    for (const char* text : {"sword and shield", "连接三个相同图块", "おなじタイルをつ"}) {
        SCOPED_TRACE(text);
        scene->removeChildren();
        Label* label = scene->add(make<Label>(text, "No Such Font", 20));
        // At size 20 a box 105 wide holds five full-width characters, so eight of them break into
        // five and three. The height of 0 leaves the box open downwards, and nothing is clipped.
        label->setBox({105, 0}, Align::Left);
        label->setPosition({100, 100});
        EXPECT_NEAR(label->height(), 2 * 1.17 * 20, 1);
        EXPECT_FALSE(label->isClipped());

        const Screenshot pixels = shot();
        const Rect box = label->bounds();
        const auto ink = [&pixels](const Rect& area) { return countPixels(pixels, area, 64, 255); };
        // Equal counts for the box and for the whole window mean that no ink falls outside the
        // box.
        EXPECT_EQ(ink(box), ink({0, 0, kSide, kSide}));
        // The label is about 47 high around y 100, so the first line lies at 101 to 124 and the
        // second at 76 to 99. From 70 points in, only a line of more than three full-width
        // characters leaves ink.
        EXPECT_GT(ink({box.x + 70, 101, 35, 23}), 20) << "the first line is long";
        EXPECT_GT(ink({box.x, 76, 60, 23}), 20) << "the second begins at the left";
        EXPECT_EQ(ink({box.x + 70, 76, 35, 23}), 0) << "and is short";

        // Two lines need about 47 points, so a height of 30 has to cut some of the text off.
        label->setBox({105, 30});
        EXPECT_TRUE(label->isClipped());
    }
}

TEST_F(Text, StaysSharpInALargerWindow) {
    // Fifty points now span the whole window, so one point covers several pixels and glyphs drawn
    // at 30 pixels would have to be stretched.
    director.setDesignSize({50, 50});
    scene->add(make<Label>("H", "", 30))->setPosition({25, 25});
    const Screenshot pixels = shot();
    const Rect all{0, 0, kSide, kSide};
    // A glyph stretched fourfold would be edged by about as many grey pixels as it has white ones.
    EXPECT_LT(countPixels(pixels, all, 20, 235) * 4, countPixels(pixels, all, 236, 255));
}

TEST_F(Text, SurvivesAFullGlyphAtlas) {
    Label* label = scene->add(make<Label>("剑", "", 150));
    label->setPosition({100, 100});
    const Screenshot first = shot();
    // Every size needs a glyph of its own, so this asks the atlas for 79 more large ones. Back at
    // 150, the label must look as it did at first, whether or not its glyph had to be made again.
    for (int size = 151; size < 230; ++size) {
        label->setFontSize(static_cast<float>(size));
        director.draw();
    }
    label->setFontSize(150);
    EXPECT_EQ(shot().pixels, first.pixels);
}

TEST_F(Text, TheGlyphAtlasGrowsTallerAndKeepsItsGlyphs) {
    scene->add(make<Label>("剑", "", 40))->setPosition({60, 150});
    const Screenshot first = shot();
    // Holding the texture lets the later comparison show that the same object was enlarged. Its
    // size is copied now, since the texture itself will change.
    const Ref<Texture> atlas = assets().fonts().font("").glyph(U'剑', 40).texture;
    ASSERT_TRUE(atlas);
    const Vec2 small = atlas->size();
    EXPECT_LT(atlas->bytes(), std::size_t{1} << 20U) << "a few rows to begin with";

    // Two rows of large glyphs fill more than the first rows.
    Label* more = scene->add(make<Label>("一二三四五六七八九十甲乙丙丁", "", 90));
    more->setPosition({100, 60});
    shot();
    EXPECT_EQ(assets().fonts().font("").glyph(U'剑', 40).texture, atlas) << "grown, not begun anew";
    EXPECT_GT(atlas->size().y, small.y);
    EXPECT_EQ(atlas->size().x, small.x);

    // With the large text gone, the first glyph must come out of the taller texture unchanged. Had
    // growing moved its texels or left its texture coordinates stale, the pictures would differ.
    more->remove();
    EXPECT_EQ(shot().pixels, first.pixels);
}

/// How many pixels have each grey level above black.
std::map<int, int> greyLevels(const Screenshot& shot) {
    std::map<int, int> levels;
    for (const Pixel& pixel : shot.pixels) {
        // Black is left out so that the empty window around the text does not count; the FreeType
        // side skips zero coverage likewise.
        if (pixel.r != 0) {
            ++levels[pixel.r];
        }
    }
    return levels;
}

/// The same, of FreeType's own coverage of the characters in the default face.
std::map<int, int> coverageLevels(std::u32string_view characters, int pixelSize) {
    // Fontconfig answers with the closest face it has. The comparison holds only while this is the
    // face the engine uses for an empty font name.
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>("WenQuanYi Micro Hei"));
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, wanted, &result);
    FcChar8* file = nullptr;
    // The path belongs to the matched pattern, so the pattern is destroyed only after the face has
    // been opened from it.
    FcPatternGetString(match, FC_FILE, 0, &file);
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    FT_Face face = nullptr;
    FT_New_Face(library, reinterpret_cast<const char*>(file), 0, &face);
    // Sizes are in 64ths of a point, and a resolution of 0 means 72 dots an inch, where a point is
    // a pixel: 40 is passed as 2560.
    FT_Set_Char_Size(face, 0, pixelSize * 64, 0, 0);
    std::map<int, int> levels;
    for (const char32_t character : characters) {
        // These flags decide hinting and coverage. They have to agree with the engine's own
        // rendering, or the levels differ although the drawing is exact.
        FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT);
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        for (unsigned y = 0; y < bitmap.rows; ++y) {
            for (unsigned x = 0; x < bitmap.width; ++x) {
                // Rows lie pitch bytes apart, which can be more than the width.
                if (const int level = bitmap.buffer[y * bitmap.pitch + x]; level != 0) {
                    ++levels[level];
                }
            }
        }
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    FcPatternDestroy(match);
    FcPatternDestroy(wanted);
    return levels;
}

TEST_F(Text, GlyphsTakeTwoBytesAPixelAndDrawTheirCoverageExactly) {
    const Font::Glyph& glyph = assets().fonts().font("").glyph(U'A', 20);
    ASSERT_TRUE(glyph.texture);
    EXPECT_EQ(bytesPerPixel(glyph.texture->format()), 2);

    // White on black, each texel on one pixel: the screen shows each level of coverage as it is,
    // neither darkened nor rounded to fewer bits.
    scene->add(make<Label>("Ag剑", "", 40))->setPosition({100, 100});
    // Compares how often each level occurs, not where. That works because the glyphs stand apart:
    // overlapping edges would blend into levels FreeType never produced.
    EXPECT_EQ(greyLevels(shot()), coverageLevels(U"Ag剑", 40));
}

TEST_F(Text, TheFirstGlyphsTextureIsMadeAheadOfThem) {
    // Made by the first glyph, it cost that frame the clearing of two megabytes twice. Other
    // textures come and go in the first frames, so the wait is for one of the atlas's size: 1024
    // pixels wide, 128 rows high, two bytes a pixel.
    constexpr std::size_t kFirstAtlasBytes = std::size_t{1024} * 128 * 2;
    const std::size_t before = Texture::livingBytes();
    // Waits for 262144 more bytes, but for no more than 500 frames. The sleeps let real time pass
    // as well, at least a second in all, and a texture that never comes fails the check below
    // instead of hanging.
    for (int frame = 0; frame < 500 && Texture::livingBytes() < before + kFirstAtlasBytes;
         ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        shot();
    }
    const std::size_t made = Texture::livingBytes();
    EXPECT_GE(made, before + kFirstAtlasBytes);
    scene->add(make<Label>("Ag", "", 30));
    shot();
    // Drawing the first label may add no texture memory, since its glyphs go into the texture
    // already made.
    EXPECT_EQ(Texture::livingBytes(), made);
}

TEST_F(Text, GlyphsReachTheirTextureBeforeTheFirstDrawCall) {
    writeFile("red.png", png({"R"}));  // drawn first, from a texture of its own
    scene->add(make<Sprite>(assets().picture("red.png")))->setPosition({10, 10});
    Label* label = scene->add(make<Label>("12", "", 30));
    label->setPosition({100, 100});
    shot();

    const auto inkOf = [](const Screenshot& pixels) {
        return countPixels(pixels, {50, 50, 100, 100}, 64, 255);
    };
    std::uint64_t uploads = Texture::uploadCount();
    // None of these digits was in "12", so all three are new. They must be sent before the
    // sprite's draw call, not when the label's turn comes.
    label->setText("345");
    const int ink = inkOf(shot());
    EXPECT_EQ(director.uploadsWhileDrawing(), 0);
    EXPECT_EQ(Texture::uploadCount() - uploads, 1) << "the new glyphs' rows, in one go";
    EXPECT_GT(ink, 100);

    // The label names no font and this call an unknown one, yet both end at the default face and
    // share its glyphs. The shot that follows sends them, so the later text needs no upload.
    assets().fonts().prepare("No Such Font", 30, "6789");
    shot();
    uploads = Texture::uploadCount();
    label->setText("987");
    EXPECT_GT(inkOf(shot()), 100);
    EXPECT_EQ(Texture::uploadCount(), uploads) << "prepared glyphs wait in the texture";
}

TEST_F(Text, BitmapFontsAndStripsPickTheirCells) {
    writeFile("cells.png", png({"RGB"}));
    writeFile("cells.fnt",
              "common lineHeight=20\npage id=0 file=\"cells.png\"\nchars count=2\n"
              "char id=97 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=20\n"
              "char id=21073 x=20 y=0 width=10 height=10 xoffset=0 yoffset=10 xadvance=10\n");
    // 21073 is the code of "剑". The text is 30 wide and 20 high around (15, 20): "a" lands in the
    // top row's first cell, and "剑", moved 20 right and 10 down, in the third cell of the row
    // below.
    scene->add(make<BitmapLabel>("a剑", "cells.fnt"))->setPosition({15, 20});
    // Digits pick cells by value, so 2, 0 and 1 give B, R and G. The minus sign has no cell but
    // keeps its width, which leaves the gap.
    scene->add(make<StripLabel>("2-01", "cells.png", Vec2{10, 10}));
    EXPECT_THAT(lettersOf(shot(), 4, 3), ElementsAre("R...", "..B.", "B.RG"));
}

TEST_F(Text, ADenseBitmapFontIsDrawnThatMuchSmaller) {
    writeFile("cells.png", png({"RB"}, 20));
    // Density 2 halves every measure: cells of 20 become 10, the advance of 40 becomes 20 and the
    // line of 40 becomes 20. The letters land where they do in the test above.
    writeFile("cells.fnt",
              "common lineHeight=40 density=2\npage id=0 file=\"cells.png\"\nchars count=2\n"
              "char id=97 x=0 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=40\n"
              "char id=98 x=20 y=0 width=20 height=20 xoffset=0 yoffset=20 xadvance=20\n");
    scene->add(make<BitmapLabel>("ab", "cells.fnt"))->setPosition({15, 20});
    EXPECT_THAT(lettersOf(shot(), 4, 3), ElementsAre("R...", "..B.", "...."));
}

}  // namespace
