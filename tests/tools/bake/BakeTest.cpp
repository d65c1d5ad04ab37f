/*
 * Bakes tiny sources and checks the results as their users meet them: drawn by the engine, as
 * files in a folder, or as error messages. The fixture writes sources into one temporary folder,
 * and its run method plans them afresh and bakes into a second one. That second folder outlives a
 * run, so a test can bake twice and see what was reused, baked again or removed. Some tests stop
 * at the plan and look at its pictures, and those of the curve and the packer need no folders at
 * all.
 */
#include <gmock/gmock.h>

#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/core/Log.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "hosts/headless/HeadlessContext.h"
#include "hosts/headless/TemporaryFolder.h"
#include "tools/bake/core/Files.h"
#include "tools/bake/core/Oven.h"
#include "tools/bake/core/Packer.h"
#include "tools/bake/pictures/Pictures.h"
#include "tools/bake/tables/Areas.h"
#include "tools/bake/tables/Curve.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Bake : public testing::Test {
protected:
    // The colour is what var(--red) finds in a drawing and the entry is what {{go}} finds. An
    // entry needs its text in all three languages, or baking reports an error.
    Bake() {
        write("palette.txt", "red #ff0000\n");
        write("texts/words.txt", "[go]\nen = Go on and on\nzh = 走\nja = 行く\n");
    }

    void write(const std::string& name, const std::string& text) const {
        bake::writeFile(sources.path() / name, text);
    }

    // Makes a new plan each time, so what one run knows of an earlier one comes from the folders
    // alone. The messages are copied after the jobs have run, because a job can add errors to
    // those of the planning.
    bake::BakeSummary run() {
        bake::Plan plan(sources.path());
        bake::planPictures(plan);
        const bake::BakeSummary summary = bake::runJobs(plan.jobs(), out.path(), plan.errors());
        errors = plan.errors().messages();
        return summary;
    }

    // The unqualified call finds std::filesystem::exists through the type of its argument.
    bool isBaked(const std::string& name) const { return exists(out.path() / name); }

    TemporaryFolder sources;
    TemporaryFolder out;
    std::vector<std::string> errors;
};

TEST_F(Bake, TheEngineDrawsATrimmedFrameWhereItWasDrawn) {
    write(
        "parts/kit.svg",
        R"svg(<svg><rect id="dot" x="3" y="5" width="4" height="6" fill="var(--red)"/></svg>)svg");
    write("pictures/a.svg", R"(<svg>
        <svg id="a.png" x="500" width="21" height="30" data-sheet="s.plist"><use href="#dot"/></svg>
        <svg id="b.png" width="21" height="30" data-sheet="t.plist" data-texture="u.pvr.ccz">
            <use href="#dot" x="10"/></svg></svg>)");
    run();
    ASSERT_THAT(errors, IsEmpty());
    EXPECT_TRUE(isBaked("u.pvr.ccz"));

    // The context is made before the director and so is destroyed after it.
    HeadlessContext context(21, 30);
    engine::Director director({.contentFolder = out.path(), .dateUrl = {}});
    director.setDesignSize({21, 30});
    director.resize(21, 30);
    director.runScene(engine::make<engine::Scene>());
    for (const auto& [sheet, frame] : {std::pair{"s.plist", "a.png"}, {"t.plist", "b.png"}}) {
        engine::assets().loadSheet(sheet);
        director.scene()
            ->add(engine::make<engine::Sprite>(engine::assets().frame(frame)))
            ->setAnchor({0, 0});
    }
    director.draw();
    const Screenshot shot = context.capture();
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 21; ++x) {
            // The dot covers x 3 to 6 in a.png and, moved by 10, x 13 to 16 in b.png, which the
            // remainder by 10 tests at once. Sources count y downwards while row 0 of a shot is
            // the lowest, hence 29 - y.
            const bool inDot = x % 10 >= 3 && x % 10 < 7 && y >= 5 && y < 11;
            ASSERT_EQ(shot.at(x, 29 - y).r, inDot ? 255 : 0) << x << ", " << y;
        }
    }
    EXPECT_THAT(engine::takeFaults(), IsEmpty());
}

// The picture a.png reaches the changed circle only through outer, which uses inner, so a
// dependency has to be followed through more than one step. b.png uses other, which stays the
// same.
TEST_F(Bake, OnlyWhatUsesAChangedPartIsBakedAgainAndStaleFilesGo) {
    const auto writeParts = [&](const std::string& radius) {
        write("parts/kit.svg", R"(<svg><g id="outer"><use href="#inner"/></g>
            <circle id="inner" r=")" +
                                   radius + R"("/><circle id="other" r="2"/></svg>)");
    };
    const std::string first = R"(<svg id="a.png" width="8" height="8"><use href="#outer"/></svg>)";
    const std::string second = R"(<svg id="b.png" width="8" height="8"><use href="#other"/></svg>)";
    writeParts("3");
    write("pictures/a.svg", "<svg>" + first + second + "</svg>");
    EXPECT_EQ(run().baked, 2);
    EXPECT_EQ(run().baked, 0);

    const std::string before = bake::readFile(out.path() / "a.png");
    writeParts("5");
    EXPECT_EQ(run().baked, 1);
    EXPECT_NE(bake::readFile(out.path() / "a.png"), before);

    // The sources are unchanged here, so a missing output alone must be enough to bake a picture
    // again.
    remove(out.path() / "b.png");
    EXPECT_EQ(run().baked, 1);

    // While the source cannot be read, b.png looks just as if it had been deleted from it. Stale
    // files may therefore go only once the source is readable and really lacks the picture, as in
    // the next step.
    write("pictures/a.svg", "<svg>" + first + "<broken");
    run();
    EXPECT_TRUE(isBaked("b.png")) << "a slip in a source must not cost its files";
    write("pictures/a.svg", "<svg>" + first + "</svg>");
    EXPECT_EQ(run().removed, 1);
    EXPECT_FALSE(isBaked("b.png"));
}

// The file a.svg is planned before b.svg, so tile.png has to be found although it comes later, and
// its face in the defs of b.svg rather than among the shared parts.
TEST_F(Bake, APictureShowsOneOfALaterFileWithThatFilesOwnParts) {
    write("pictures/a.svg", R"(<svg><svg id="page.png" width="40" height="40">
        <use href="#tile.png" x="10"/></svg></svg>)");
    write("pictures/b.svg", R"(<svg><defs><rect id="face" x="2" width="4" height="6"/></defs>
        <svg id="tile.png" x="300" width="8" height="8"><use href="#face"/></svg></svg>)");
    bake::Plan plan(sources.path());
    bake::planPictures(plan);
    ASSERT_THAT(plan.errors().messages(), IsEmpty());
    // The tile is placed at 10 and its face starts at 2 within it, which gives 12. The tile's own
    // x of 300 does not count.
    const bake::Box shown = plan.pictures().at(0).draw().visibleBox();
    EXPECT_EQ(shown.x, 12);
    EXPECT_EQ(shown.width, 4);
}

// Each language gives the picture and then its pressed twin. English and Japanese names take a
// suffix and go to the sheet of data-sheet-enja, while Chinese names take none and stay in
// s.plist.
TEST_F(Bake, APictureWithWordsIsNamedSortedAndFittedByLanguage) {
    write("pictures/a.svg", R"(<svg data-sheet="s.plist" data-sheet-enja="s_enja.plist">
        <svg id="go{lang}.png" data-pressed="down{lang}.png" width="200" height="40">
          <text x="100" y="30" font-size="24" font-family="WenQuanYi Micro Hei"
                text-anchor="middle" data-fit="60">{{go}}</text></svg></svg>)");
    bake::Plan plan(sources.path());
    bake::planPictures(plan);
    std::vector<std::string> places;
    for (const bake::Picture& picture : plan.pictures()) {
        places.push_back(picture.sheet + ":" + picture.name);
    }
    ASSERT_THAT(places, ElementsAre("s_enja.plist:go_en.png", "s_enja.plist:down_en.png",
                                    "s.plist:go.png", "s.plist:down.png", "s_enja.plist:go_ja.png",
                                    "s_enja.plist:down_ja.png"));
    // The text is centred on 100 and squeezed to a width of 60, so it starts at 100 - 30 = 70. The
    // tolerances leave room for the shapes of the letters.
    const bake::Box english = plan.pictures()[0].draw().visibleBox();
    EXPECT_NEAR(english.x, 70, 2);
    EXPECT_NEAR(english.width, 60, 3);
    EXPECT_LE(plan.pictures()[2].draw().visibleBox().width, 24) << "a short text is not stretched";
}

TEST_F(Bake, ABadSourceIsNamedWithItsLineAndTheRestIsStillBaked) {
    struct Case {
        const char* file;
        const char* text;  ///< The mistake is on its second line.
        const char* message;
    };
    // Exactly one message is expected for each case, even for z{lang}, where the same missing text
    // concerns three languages. The cases that clash do so with a.png and s.plist from the good
    // source below, or with the entry go of the fixture.
    const Case cases[] = {
        {"pictures/z.svg", "<svg>\n<g></svg>", "not well-formed"},
        {"pictures/z.svg", "<svg>\n<g fill='var(--rde)'/></svg>", "no colour \"rde\""},
        {"pictures/z.svg", "<svg>\n<svg id='z.png' width='4'/></svg>", "needs a height"},
        {"pictures/z.svg", "<svg><svg id='z' width='4' height='4'>\n<use href='#no'/></svg></svg>",
         "no part #no"},
        {"pictures/z.svg",
         "<svg><svg id='z{lang}' width='4' height='4'>\n<text>{{no}}</text></svg></svg>",
         "no text [no]"},
        {"pictures/z.svg",
         "<svg>\n<svg id='a.png' width='4' height='4' data-sheet='t.plist'/></svg>",
         "already drawn"},
        {"pictures/z.svg", "<svg>\n<svg id='s.png' width='4' height='4'/></svg>", "already made"},
        {"texts/z.txt", "\n[new]\nen = a\nzh = b\n", "lacks \"ja\""},
        {"texts/z.txt", "\n[go]\nen = a\nzh = b\nja = c\n", "already written"},
        {"texts/z.txt", "[new]\nen\n", "expected"},
    };
    write("pictures/a.svg",
          "<svg><svg id='a.png' width='4' height='4' data-sheet='s.plist'/></svg>");
    for (const Case& bad : cases) {
        write(bad.file, bad.text);
        // Without this the file of an earlier round would still lie there, and the check below
        // would pass even if this run had baked nothing.
        remove(out.path() / "s.plist");
        run();
        EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr(std::string(bad.file) + ":2: error"),
                                              HasSubstr(bad.message))));
        EXPECT_TRUE(isBaked("s.plist")) << bad.message;
        // The next case must meet only its own mistake, and it may be in another file.
        remove(sources.path() / bad.file);
    }
}

TEST_F(Bake, EntriesStandAtEvenStepsUnlessTheRoadIsTooShort) {
    // The plan is made before the table exists and is used again after the table changes, so
    // readAreas has to read the file at each call.
    const bake::Plan plan(sources.path());
    write("tables/areas.txt", "[100]\nmonsters = 1\nentries = a chest b\nroute = 50,700 50,400\n");
    const bake::Area area = bake::readAreas(plan).at(0);
    ASSERT_EQ(area.entries.size(), 3U);
    // The road is 300 long and has three entries, so they stand 100 apart at 600, 500 and 400: the
    // first one step from the start, the last at the end.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(area.entries[i].place.y, 600 - 100 * i, 4);
    }
    EXPECT_EQ(area.entries[2].fight, 2);

    write("tables/areas.txt", "[100]\nmonsters = 1\nentries = a chest b\nroute = 50,700 50,500\n");
    EXPECT_THAT([&] { bake::readAreas(plan); },
                testing::ThrowsMessage<bake::BakeError>(HasSubstr("areas.txt:4")));
}

TEST(Curve, JoinsItsPointsAndStaysLevelBeyondThem) {
    const bake::Curve curve({"key", "2:10 4:30 8:10", {}});
    // Between points the value runs straight: at 7 it is three quarters of the way from 30 down to
    // 10, which is 15. Before 2 and after 8 the outermost values hold.
    for (const auto& [where, value] : {std::pair{0, 10}, {3, 20}, {4, 30}, {7, 15}, {99, 10}}) {
        EXPECT_DOUBLE_EQ(curve.at(where), value) << where;
    }
    // In turn: no point at all, places that do not rise, a value that is no number, and a point
    // without a colon.
    for (const char* bad : {"", "4:1 2:2", "1:x", "7"}) {
        EXPECT_THROW(bake::Curve({"key", bad, {}}), bake::BakeError) << bad;
    }
}

// The rim lets a texture lookup just beyond an image's edge meet that image's colour and not its
// neighbour's.
TEST(Packer, EveryImageAndTheRimAroundItKeepTheirOwnColour) {
    std::vector<bake::Image> images;
    // The remainders spread the widths over 1 to 50 and the heights over 1 to 70, and the red
    // value i tells the images apart. The first is 38 by 12.
    for (int i = 1; i <= 60; ++i) {
        bake::Image& image = images.emplace_back(1 + i * 37 % 50, 1 + i * 11 % 70);
        std::ranges::fill(image.pixels, bake::Pixel{uint8_t(i), 0, 0, 255});
    }
    const bake::Atlas atlas = bake::packImages(images, {});
    for (size_t i = 0; i < images.size(); ++i) {
        const bake::Box& box = atlas.boxes[i];
        // One pixel more on each side. It must lie within the texture too, so no image may touch
        // the texture's border.
        const bake::Box rimmed{box.x - 1, box.y - 1, images[i].width + 2, images[i].height + 2};
        ASSERT_TRUE(rimmed.x >= 0 && rimmed.x + rimmed.width <= atlas.texture.width &&
                    rimmed.y >= 0 && rimmed.y + rimmed.height <= atlas.texture.height);
        EXPECT_THAT(atlas.texture.cropped(rimmed).pixels, testing::Each(images[i].pixels[0])) << i;
    }
    // An image too wide for a texture is an error and is not cut or shrunk.
    EXPECT_THROW(bake::packImages({bake::Image(5000, 1)}, {}), bake::BakeError);
}

}  // namespace
