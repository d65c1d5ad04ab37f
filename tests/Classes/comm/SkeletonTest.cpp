/*
 * Feeds small SCML texts to ScmlNode and compares the drawn part's place, turn, scale, opacity and
 * pixels with values worked out by hand. `animation` and `document` build the text, and `show`
 * swaps it in under one file name, relaunches, adds it to the SpriterDataManager and runs a scene
 * with a node playing it. From there a test moves time only by stepping the director, so the
 * seconds of successive steps add up. The later tests feed broken and prefetched files through the
 * same path.
 */
#include <cmath>

#include "Classes/comm/spriter/ScmlNode.h"
#include "Classes/comm/spriter/SpriterDataManager.h"
#include "engine/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Layer.h"
#include "tests/support/Scenario.h"

using namespace engine;

namespace {

constexpr const char* kFile = "test.scml";

/// One part that slides right, and turns through 0 and back, on keys at 0, 0.5 and 0.8 s.
constexpr const char* kSlide = R"(
    <mainline>
      <key><object_ref key="0"/></key>
      <key time="500"><object_ref key="1"/></key>
      <key time="800"><object_ref key="2"/></key>
    </mainline>
    <timeline>
      <key><object angle="350" pivot_x="0.5" pivot_y="0.5"/></key>
      <key time="500" spin="-1"><object x="100" angle="10" a="0.5" scale_x="2"/></key>
      <key time="800"><object x="200" angle="350"/></key>
    </timeline>)";

// `length` is a whole attribute rather than a number, so that a test can pass an empty string and
// leave it out.
std::string animation(const std::string& body, const std::string& length = R"(length="1000")") {
    return "<animation " + length + ">" + body + "</animation>";
}

std::string document(const std::string& animations,
                     const std::string& picture = "btn_magic_withc1.png") {
    return R"(<spriter_data><folder><file name=")" + picture + R"("/></folder><entity>)" +
           animations + "</entity></spriter_data>";
}

class Skeleton : public Scenario {
protected:
    // The text must be in place before the relaunch, and the file added before the node is made
    // from it. A test may call this repeatedly: each call starts the game again with the new text
    // under the same name.
    void show(const std::string& scml, bool prefetched = false) {
        replaceContent(kFile, scml);
        relaunch();
        if (prefetched) {
            SpriterDataManager::sharedSpriterDataManager()->prefetchSpriterCache(kFile);
            director().step(0);
        }
        assets().loadSheet("btn_list.plist");
        SpriterDataManager::sharedSpriterDataManager()->addSpriterCache(kFile);
        const auto made = make<ScmlNode>(kFile, true);
        // A bare pointer: `made` owns the node until the scene holds it, so `node` is good only
        // until the next call replaces that scene.
        node = made.get();
        node->setPosition({200, 500});
        director().runScene(sceneOf(made));
        // A frame of no length carries out the scene switch without moving the animation on, so a
        // test's first step counts from 0 s.
        director().step(0);
    }

    // Dereferences without a check, so it suits only documents whose part 0, 0 exists; the test of
    // broken files asks the node itself.
    Sprite& part() const { return *node->getSprite(0, 0); }
    /// The part's x after one more frame.
    float xAfter(float seconds) {
        director().step(seconds);
        return std::round(part().x());
    }

    ScmlNode* node = nullptr;
};

}  // namespace

TEST_F(Skeleton, BlendsEveryValueBetweenKeys) {
    show(document(animation(kSlide)));
    node->setImageScale(0.5f);
    director().step(0.125f);
    // A quarter of the way to the key at 0.5 s: 350 turns up through 360 to 10, that is 20
    // degrees, and 350 + 5 = 355. The sprite's rotation has the opposite sign to the file's angle.
    EXPECT_FLOAT_EQ(part().rotation(), -355);
    director().step(0.125f);
    EXPECT_EQ(part().scale(), Vec2(1.5f, 1));
    EXPECT_FLOAT_EQ(part().x(), 50 * 0.5f) << "the image scale moves the part, its scale does not";
    // The second key gives no pivot, so it falls back to 0 and 1: half way from (0.5, 0.5) that is
    // (0.25, 0.75). Opacity is half way from 1 to 0.5, and 0.75 * 255 is cut to 191.
    EXPECT_EQ(part().anchor(), Vec2(0.25f, 0.75f));
    EXPECT_EQ(part().opacity(), 191);
    EXPECT_FLOAT_EQ(part().rotation(), 0);
    // Now at 0.575 s, a quarter of the way from 0.5 to 0.8 s. The key's spin of -1 takes 10 down
    // through 0 to -10, so the angle is 10 - 5 = 5.
    director().step(0.325f);
    EXPECT_NEAR(part().rotation(), -5, 0.01) << "clockwise from 10 to 350 is the short way too";
}

TEST_F(Skeleton, ALoopReturnsToItsFirstKeyAndDropsTheTimeLeftOver) {
    show(document(animation(kSlide)));
    EXPECT_EQ(xAfter(0.65f), 150);
    // At 0.9 s the part is half way from 200 at the last key back to 0 at the length of 1 s.
    EXPECT_EQ(xAfter(0.25f), 100);
    // 0.9 + 0.3 passes the length by 0.2 s. Had that remainder been kept, x would be 40.
    EXPECT_EQ(xAfter(0.3f), 0);
    node->setVisible(false);
    // While hidden the part stays where it was; 0.25 s of play would have brought it to 50.
    EXPECT_EQ(xAfter(0.25f), 0);
    node->setVisible(true);
    EXPECT_EQ(xAfter(0.95f), 200) << "a long frame passes one key and does not overshoot the next";
}

TEST_F(Skeleton, OnlyAOneShotRestartsWhenAskedForAgainAndItStopsBeforeItsLastKey) {
    show(document(animation(kSlide) + animation(kSlide, R"(length="900")")));
    EXPECT_EQ(xAfter(0.1f), 20);
    node->PlayAnimator(0, true);
    // Asking again for the loop that is playing leaves its time alone: 0.2 s in, x is 40, where a
    // restart would give 20.
    EXPECT_EQ(xAfter(0.1f), 40);
    node->PlayAnimator(0, false);
    EXPECT_EQ(xAfter(0.65f), 150);
    // The one-shot has run out, and it holds the pose of 0.65 s instead of going on to 200.
    EXPECT_EQ(xAfter(0.5f), 150);

    node->PlayNext();
    EXPECT_EQ(node->getCurrAnimationIndex(), 1);
    EXPECT_FLOAT_EQ(node->getAnimateTimeLength(1), 0.9f);
    // Index 1 was playing, so ending at 0 shows that an index out of range plays the first
    // animation and is not just ignored.
    node->PlayAnimator(7, true);
    EXPECT_EQ(node->getCurrAnimationIndex(), 0);
}

TEST_F(Skeleton, DrawsItsPartsMirrorsThemAndFlashesRed) {
    show(document(animation(R"(<mainline><key><object_ref/></key></mainline>
        <timeline><key><object x="20" pivot_y="0.5"/></key></timeline>)")));
    const auto pixel = [this](int x) { return game().screenshot().at(x, 500); };
    // The node stands at x = 200 and the part's left edge 20 further on, so 300 falls on the
    // button and 100 beside it.
    const Pixel face = pixel(300);
    EXPECT_NE(face, Pixel{});
    EXPECT_EQ(pixel(100), Pixel{});

    node->setRaid(true);
    director().step(0.15f);
    EXPECT_LT(pixel(300).b, face.b);
    director().step(0.1f);
    EXPECT_EQ(pixel(300), face);

    node->setFlipX(true);
    // Mirrored about x = 200, the pixel that spans 300 to 301 lands on 99 to 100, hence 99 and not
    // 100.
    EXPECT_EQ(pixel(99), face);
    EXPECT_EQ(pixel(300), Pixel{});
}

TEST_F(Skeleton, PartsDrawInTheirZOrderAndAPictureMayShowTwice) {
    // The dark button is written first but lies above the light one, whose picture shows again
    // 200 points to the right.
    show(R"(<spriter_data><folder><file name="btn_magic_withc1.png" pivot_y="0.5"/>
        <file id="1" name="btn_magic_withc2.png" pivot_y="0.5"/></folder><entity><animation length="1000">
        <mainline><key><object_ref timeline="0" z_index="1"/><object_ref timeline="1"/>
        <object_ref timeline="2" z_index="2"/></key></mainline>
        <timeline><key><object file="1" x="60"/></key></timeline>
        <timeline><key><object x="20"/></key></timeline>
        <timeline><key><object x="220"/></key></timeline></animation></entity></spriter_data>)");
    const auto pixel = [this](int x) { return game().screenshot().at(x, 500); };
    const auto brightness = [](Pixel pixel) { return pixel.r + pixel.g + pixel.b; };
    // The light button starts at 220 and again at 420, the dark one at 260. So 240 and 440 are the
    // same spot of the light picture, 20 from its edge, and 300 and 500 are both 80 from it, but
    // the dark button covers 300.
    EXPECT_NE(pixel(240), Pixel{});
    EXPECT_EQ(pixel(240), pixel(440)) << "the light button, alone at both places";
    EXPECT_LT(brightness(pixel(300)), brightness(pixel(500))) << "the dark one above it";
}

TEST_F(Skeleton, ABrokenFileIsAFaultButPlaysSafely) {
    const std::string whole = document(animation(kSlide));
    // In turn: no text, text cut off half way, no animation, an animation without keys, one
    // without a length, a picture that does not exist, references out of range, and numbers that
    // are not finite or overflow when blended.
    const std::string broken[] = {
        "",
        whole.substr(0, whole.size() / 2),
        document(""),
        document(animation("")),
        document(animation(kSlide, "")),
        document(animation(kSlide), "no_such_frame.png"),
        document(animation(
            R"(<mainline><key><object_ref timeline="-1"/><object_ref key="9"/><object_ref/></key></mainline>
            <timeline><key><object folder="4" file="-2"/></key></timeline>)")),
        document(animation(
            R"(<mainline><key><object_ref/></key><key><object_ref key="1"/></key><key/></mainline>
            <timeline><key><object x="nan" a="1e30"/></key><key><object x="3e38" scale_x="3e38"/></key></timeline>)"))};
    expectFault(kFile);
    expectFault("no_such_frame.png");
    for (const std::string& scml : broken) {
        show(scml);
        node->PlayNext();
        // No time at all, a time between keys, and one far past the end.
        for (const float seconds : {0.0f, 0.3f, 5.0f}) {
            director().step(seconds);
            director().draw();
            if (const Sprite* sprite = node->getSprite(0, 0)) {
                // One sum checks both values, since a NaN or an infinity in either leaves the sum
                // not finite.
                EXPECT_TRUE(std::isfinite(sprite->x() + sprite->rotation())) << scml;
            }
        }
    }
    expectFault("never_added.scml");
    EXPECT_EQ(make<ScmlNode>("never_added.scml")->getAnimateTimeLength(0), 0);
}

TEST_F(Skeleton, APrefetchedFilePlaysTheSameAndItsFaultComesWhenItIsAdded) {
    const auto positions = [this](bool prefetched) {
        show(document(animation(kSlide)), prefetched);
        return std::vector{xAfter(0.1f), xAfter(0.55f), xAfter(0.2f)};
    };
    const std::vector<float> direct = positions(false);
    // At 0.1, 0.65 and 0.85 s: the last is a quarter of the way from 200 back to 0, so it equals
    // the second.
    EXPECT_EQ(direct, std::vector<float>({20, 150, 150}));
    EXPECT_EQ(positions(true), direct);

    // A fault found while prefetching has to wait for the add, so that a file nobody takes raises
    // none. Taking the faults in between proves that the single one comes from the add.
    replaceContent(kFile, "<spriter_data>");
    relaunch();
    SpriterDataManager::sharedSpriterDataManager()->prefetchSpriterCache(kFile);
    director().step(0);
    EXPECT_THAT(engine::takeFaults(), testing::IsEmpty()) << "it is not taken yet";
    SpriterDataManager::sharedSpriterDataManager()->addSpriterCache(kFile);
    EXPECT_THAT(engine::takeFaults(), testing::ElementsAre(testing::HasSubstr(kFile)));
}
