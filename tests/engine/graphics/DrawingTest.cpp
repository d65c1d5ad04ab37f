/*
 * Draws small scenes built from coloured squares and checks the pixels that come out. Pictures are
 * described by letters, and most tests read the window back as rows of letters, top row first, one
 * for each cell of 10 pixels unless another size is given. Where blending or rounding matters, a
 * single pixel is compared by number instead. Expected values follow from the order in which nodes
 * are added, their z, and the position of their anchor.
 */
#include "engine/scene/CutoutNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "tests/engine/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr Colour kRed{255, 0, 0};
constexpr Colour kGreen{0, 255, 0};
constexpr Colour kBlue{0, 0, 255};

class Drawing : public EngineTest {
protected:
    static Ref<ColourLayer> strip(Colour colour, float width) {
        auto layer = make<ColourLayer>(colour, kOpaque);
        layer->setSize({width, 10});
        return layer;
    }

    // Reads the one pixel in the middle of the first 10-pixel cell, so whatever is tested must
    // cover that point. Each channel may be off by 2 for rounding.
    void expectNear(Pixel expected) {
        const Pixel found = shot().at(5, 5);
        EXPECT_NEAR(found.r, expected.r, 2);
        EXPECT_NEAR(found.g, expected.g, 2);
        EXPECT_NEAR(found.b, expected.b, 2);
    }
};

TEST_F(Drawing, ChildrenDrawByZThenInTheOrderAdded) {
    Node* top = scene->add(strip(kRed, 10), 5, 7);
    Node* parent = scene->add(strip(kGreen, 30), 0, 7);
    scene->add(strip(kBlue, 20), 0, 7);
    parent->add(strip(kWhite, 40), -1);
    // Red has the highest z. Blue and the green parent share z 0, so the later blue covers green
    // up to 20, and the white child at -1 shows only beyond its parent's 30.
    EXPECT_THAT(lettersOf(shot(), 5, 1), ElementsAre("RBGW."));
    EXPECT_EQ(scene->child(7), parent);

    top->setZ(-1);
    parent->setVisible(false);
    EXPECT_THAT(lettersOf(shot(), 5, 1), ElementsAre("BB..."));
    // Three nodes carry tag 7, and the first in drawing order is found: the parent before, and now
    // the red strip, which has moved to the back.
    EXPECT_EQ(scene->child(7), top);
}

TEST_F(Drawing, BlendsByAlphaOpacityTintAndAddition) {
    scene->add(make<ColourLayer>(Colour{0, 0, 200}, kOpaque));
    Sprite* sprite = scene->add(picture({"r"}));
    // Half-clear red over blue 200 leaves half of each. Opacity 128 halves the red again, to 64,
    // and lets three quarters of the blue through, 150; added light keeps all 200.
    expectNear({128, 0, 100});
    sprite->setOpacity(128);
    expectNear({64, 0, 150});
    sprite->setAdditive(true);
    expectNear({64, 0, 200});
    scene->add(picture({"W"}))->setColour({10, 120, 30});
    expectNear({10, 120, 30});
}

TEST_F(Drawing, ALargePictureIsStillFilteredBetweenPixels) {
    writeFile("large.png", png({"RB"}, kSide));
    Sprite* sprite = scene->add(make<Sprite>(assets().picture("large.png")));
    // The seam between red and blue is in the middle of the picture, at the sprite's x. At 5 the
    // pixel lies wholly in the blue; at 5.5 the seam runs through its centre and filtering mixes
    // both evenly.
    sprite->setX(5);
    expectNear({0, 0, 255});
    sprite->setX(5.5F);
    expectNear({128, 0, 128});
}

TEST_F(Drawing, SixteenBitFormatsLoseWhatTheyMust) {
    scene->add(make<ColourLayer>(kBlue, kOpaque));
    assets().setPixelFormat(PixelFormat::RGBA4444);
    scene->add(picture({"r"}));
    // Four bits hold one half as 8/15, which is 136 of 255, and leave 7/15 of the blue, 119.
    expectNear({136, 0, 119});
    assets().setPixelFormat(PixelFormat::RGB565);
    scene->add(picture({"r"}));
    // This format has no alpha, so the blue is covered entirely. The halved red becomes 16/31 in
    // five bits, which is 132.
    expectNear({132, 0, 0});
}

TEST_F(Drawing, ANewContextGetsEveryPictureBackAsItWas) {
    scene->add(strip(kBlue, kSide))->setScale(kSide / 10.0F);  // the renderer's own fill
    for (const PixelFormat format : {PixelFormat::RGBA4444, PixelFormat::RGB565}) {
        assets().setPixelFormat(format);
        scene->add(picture({"rR", "GW"}))->setX(format == PixelFormat::RGB565 ? 20 : 0);
    }
    assets().purge();  // a picture that only its sprite still holds
    scene->add(make<Label>("Ag", "", 40))->setPosition({60, 120});  // glyphs drawn in memory
    CutoutNode* cutout = scene->add(make<CutoutNode>());
    cutout->add(strip(kRed, 50))->setY(60);
    cutout->addHole(picture({"W."}))->setPosition({10, 60});
    ScrollView* view = scene->add(make<ScrollView>(Vec2{20, 10}, Axis::Horizontal));
    view->setPosition({120, 20});
    view->setContainer(picture({"RGBW"}));
    const Screenshot before = shot();
    EXPECT_TRUE(director.drawsInCurrentContext());

    // The new context has none of the old textures, and the director must report that until
    // recreateGraphics() has run.
    context.recreate();
    EXPECT_FALSE(director.drawsInCurrentContext());
    director.recreateGraphics();
    EXPECT_TRUE(director.drawsInCurrentContext());
    const Screenshot after = shot();
    // With equal pictures the mismatch is at the end, so the distance equals the pixel count;
    // otherwise a failure prints the index of the pixel instead of two whole pictures.
    EXPECT_EQ(std::ranges::mismatch(before.pixels, after.pixels).in1 - before.pixels.begin(),
              std::ssize(before.pixels))
        << "the first pixel that differs";
}

TEST_F(Drawing, TurnsClockwiseAndMirrorsAboutTheAnchor) {
    Sprite* sprite = scene->add(picture({"RG", "BW"}));
    sprite->setPosition({20, 20});
    sprite->setMirrored(true);
    // The anchor is the lower left corner at (20, 20), so mirroring moves the picture to the left
    // of it, and a quarter turn clockwise moves it below.
    EXPECT_THAT(lettersOf(shot(), 4, 4), ElementsAre("GR..", "WB..", "....", "...."));
    sprite->setMirrored(false);
    sprite->setRotation(90);
    EXPECT_THAT(lettersOf(shot(), 4, 4), ElementsAre("....", "....", "..BR", "..WG"));
}

TEST_F(Drawing, NineSlicesKeepTheirCorners) {
    // The middle slice is 10 by 10 and starts 10 from the left and 10 from the top, which leaves
    // two rows below it. At 50 by 60 the borders keep 10, 10, 10 and 20, and the middle grows to
    // 30 by 30.
    scene->add(picture<Scale9Sprite>({"RGB", "GWG", "BGR", "WWW"}, 10, Rect{10, 10, 10, 10}))
        ->setSize({50, 60});
    EXPECT_THAT(lettersOf(shot(), 5, 6),
                ElementsAre("RGGGB", "GWWWG", "GWWWG", "GWWWG", "BGGGR", "WWWWW"));
}

TEST_F(Drawing, ABarIsCutNotSqueezed) {
    ProgressBar* bar = scene->add(picture<ProgressBar>({"RGBW"}));
    bar->setPercent(50);
    EXPECT_THAT(lettersOf(shot(), 4, 1), ElementsAre("RG.."));
    bar->setX(40);
    bar->setMirrored(true);
    bar->run(progressTo(1, 100));
    // Half of the way from 50 to 100 percent is 75, so three of the four squares show, now filling
    // from right to left.
    step(30);
    EXPECT_THAT(lettersOf(shot(), 4, 1), ElementsAre(".BGR"));
}

// The sheet holds the frame lying on its side, as BR over WG; turned back it reads RG over BW. Its
// 20 by 20 pixels sit in a 30 by 30 source, 5 right of and 5 below the centre, which leaves the
// top row and the left column empty.
TEST_F(Drawing, SheetFramesComeBackUntrimmedAndUpright) {
    writeFile("sheet.png", png({"WBR", "WWG"}));
    writeFile("sheet.plist", plist(R"(
        <key>frames</key><dict><key>turned</key><dict>
            <key>frame</key><string>{{10,0},{20,20}}</string>
            <key>offset</key><string>{5,-5}</string>
            <key>rotated</key><true/>
            <key>sourceSize</key><string>{30,30}</string>
        </dict></dict>
        <key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string></dict>)"));
    assets().loadSheet("sheet.plist");
    scene->add(make<Sprite>("turned"))->setPosition({15, 15});

    // The sprite keeps its picture whatever happens to the caches.
    assets().purge();
    EXPECT_TRUE(assets().hasFrame("turned"));
    assets().releaseSheet("sheet.plist");
    assets().forgetTexture("sheet.png");
    EXPECT_FALSE(assets().hasFrame("turned"));
    EXPECT_THAT(lettersOf(shot(), 3, 3), ElementsAre("...", ".RG", ".BW"));
}

TEST_F(Drawing, AHoleIsTheWholeRectangleOfItsPicture) {
    scene->add(strip(kGreen, 50));
    CutoutNode* cutout = scene->add(make<CutoutNode>());
    cutout->add(strip(kRed, 50));
    // The hole reaches from 20 to 40 although the right half of its picture is clear. Green shows
    // through at 30, and blue, drawn after the cutout, fills the cell at 20.
    cutout->addHole(picture({"W."}))->setX(20);
    scene->add(picture({"B"}))->setX(20);
    EXPECT_THAT(lettersOf(shot(), 5, 1), ElementsAre("RRBGR"));
}

TEST_F(Drawing, AScrollViewClipsItsContent) {
    ScrollView* view = scene->add(make<ScrollView>(Vec2{20, 10}, Axis::Horizontal));
    view->setX(10);
    view->setContainer(picture({"RGBW"}));
    // The content moves 10 to the left under a window that spans 10 to 30, so red falls off one
    // side and white off the other.
    view->setOffset({-10, 0});
    EXPECT_THAT(lettersOf(shot(), 4, 1), ElementsAre(".GB."));
}

TEST_F(Drawing, SpritesOfOneTextureShareADrawCall) {
    const Frame frame = picture({"R"})->frame();
    for (int i = 0; i < 100; ++i) {
        // Additive and plain sprites alternate, so a change of blending must not break the batch
        // either.
        scene->add(make<Sprite>(frame))->setAdditive(i % 2 == 0);
    }
    EXPECT_EQ(director.draw(), 1);
}

TEST_F(Drawing, TheDesignAreaIsLetterBoxed) {
    // A design of 50 by 100 is doubled to fit the height of 200, which leaves a bar of 50 pixels
    // on either side. Window points count y downwards and design points upwards.
    director.setDesignSize({50, 100});
    scene->add(make<ColourLayer>(kRed, kOpaque))->setScale(3);
    EXPECT_THAT(lettersOf(shot(), 4, 2, 50), ElementsAre(".RR.", ".RR."));
    EXPECT_EQ(director.toDesignPoint({50, 0}), Vec2(0, 100));
    EXPECT_EQ(director.toDesignPoint({150, 200}), Vec2(50, 0));
}

TEST_F(Drawing, ParticlesTrailBehindAndTheirSystemRemovesItself) {
    writeFile("dot.png", png({"W"}));
    std::string settings = "<key>textureFileName</key><string>dot.png</string>";
    for (const auto& [key, value] : {std::pair{"maxParticles", "60"},
                                     {"duration", "0.5"},
                                     {"particleLifespan", "1"},
                                     {"startParticleSize", "10"},
                                     {"finishParticleSize", "-1"},
                                     {"startColorGreen", "1"},
                                     {"startColorAlpha", "1"},
                                     {"finishColorGreen", "1"},
                                     {"finishColorAlpha", "1"}}) {
        settings += std::string("<key>") + key + "</key><real>" + value + "</real>";
    }
    writeFile("dots.plist", plist(settings));
    ParticleSystem* dots = scene->add(make<ParticleSystem>("dots.plist"));
    dots->removeWhenFinished();
    dots->setPosition({5, 5});
    step(10);
    dots->setX(25);
    step(10);
    // Particles already emitted stay at the old place while new ones appear at the new one.
    EXPECT_THAT(lettersOf(shot(), 4, 1), ElementsAre("G.G."));
    // Emission ends after 0.5 s and the last particle lives 1 s longer, so the system has to last
    // for about 90 frames: it is still there after 80 and gone after 95.
    step(60);
    EXPECT_EQ(scene->children().size(), 1);
    step(15);
    EXPECT_TRUE(scene->children().empty());
}

}  // namespace
