#include "engine/text/Label.h"
#include "tests/engine/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Text = EngineTest;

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
    EXPECT_THAT(linesOf("link three tiles\nnow", 10), ElementsAre(U"link three", U"tiles", U"now"));
    EXPECT_THAT(linesOf("unbreakable", 6), ElementsAre(U"unbrea", U"kable"));
    // No line begins with a full stop or a comma.
    EXPECT_THAT(linesOf("连接三个。然后", 4), ElementsAre(U"连接三", U"个。然后"));
    EXPECT_THAT(linesOf("つないで、たたかう", 4), ElementsAre(U"つない", U"で、たた", U"かう"));
    EXPECT_THAT(linesOf("a\xE4\xB8", 0), ElementsAre(U"a\uFFFD"));
}

TEST_F(Text, WrappedLinesAreDrawnInsideTheirBox) {
    for (const char* text : {"sword and shield", "连接三个相同图块", "おなじタイルをつ"}) {
        SCOPED_TRACE(text);
        scene->removeChildren();
        Label* label = scene->add(make<Label>(text, "No Such Font", 20));
        label->setBox({105, 0}, Align::Left);
        label->setPosition({100, 100});
        EXPECT_NEAR(label->height(), 2 * 1.17 * 20, 1);
        EXPECT_FALSE(label->isClipped());

        const Screenshot pixels = shot();
        const Rect box = label->bounds();
        const auto ink = [&pixels](const Rect& area) { return countPixels(pixels, area, 64, 255); };
        EXPECT_EQ(ink(box), ink({0, 0, kSide, kSide}));
        EXPECT_GT(ink({box.x + 70, 101, 35, 23}), 20) << "the first line is long";
        EXPECT_GT(ink({box.x, 76, 60, 23}), 20) << "the second begins at the left";
        EXPECT_EQ(ink({box.x + 70, 76, 35, 23}), 0) << "and is short";

        label->setBox({105, 30});
        EXPECT_TRUE(label->isClipped());
    }
}

TEST_F(Text, StaysSharpInALargerWindow) {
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
    for (int size = 151; size < 230; ++size) {
        label->setFontSize(static_cast<float>(size));
        director.draw();
    }
    label->setFontSize(150);
    EXPECT_EQ(shot().pixels, first.pixels);
}

TEST_F(Text, BitmapFontsAndStripsPickTheirCells) {
    writeFile("cells.png", png({"RGB"}));
    writeFile("cells.fnt",
              "common lineHeight=20\npage id=0 file=\"cells.png\"\nchars count=2\n"
              "char id=97 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=20\n"
              "char id=21073 x=20 y=0 width=10 height=10 xoffset=0 yoffset=10 xadvance=10\n");
    scene->add(make<BitmapLabel>("a剑", "cells.fnt"))->setPosition({15, 20});
    scene->add(make<StripLabel>("2-01", "cells.png", Vec2{10, 10}));
    EXPECT_THAT(lettersOf(shot(), 4, 3), ElementsAre("R...", "..B.", "B.RG"));
}

TEST_F(Text, ADenseBitmapFontIsDrawnThatMuchSmaller) {
    writeFile("cells.png", png({"RB"}, 20));
    writeFile("cells.fnt",
              "common lineHeight=40 density=2\npage id=0 file=\"cells.png\"\nchars count=2\n"
              "char id=97 x=0 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=40\n"
              "char id=98 x=20 y=0 width=20 height=20 xoffset=0 yoffset=20 xadvance=20\n");
    scene->add(make<BitmapLabel>("ab", "cells.fnt"))->setPosition({15, 20});
    EXPECT_THAT(lettersOf(shot(), 4, 3), ElementsAre("R...", "..B.", "...."));
}

}  // namespace
