/// A backdrop and a darkening save work only if nobody can tell: each is compared with the plain
/// drawing that it stands for, pixel by pixel and within the rounding of the backdrop's 16-bit
/// colour.

#include <algorithm>

#include "engine/Assets.h"
#include "engine/scene/Backdrop.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/EngineTest.h"

using namespace engine;

namespace {

constexpr float kGroundTop = 102;

class Backdrops : public EngineTest {
protected:
    /// Hills, filtered between pixels, stand behind; an opaque ground in front hides the lower
    /// part of them; half-clear stones lie on the ground. Returns the hills.
    Node* addScenery(Node& behind, Node& front) {
        Sprite* hills = behind.add(picture({"RGBW", "WRGB", "BWRG"}, 20));
        hills->setPosition({3.3F, 40.7F});
        hills->setScale(1.7F);
        front.add(picture({"GGGGG", "BBBBB", "GGGGG"}, 34), 2)->setScale({1.2F, 1});
        front.add(picture({"r.r", ".r."}), 3)->setPosition({17, 33.5F});
        return hills;
    }

    /// The figure that stands between the hills and the ground.
    void addFigure() { scene->add(picture({"W", "W", "R", "B"}, 30), 1)->setPosition({80, 40}); }

    Screenshot drawnStraight(Vec2 hillsMoved = {}) {
        scene->removeChildren();
        addScenery(*scene, *scene)->setPosition(Vec2{3.3F, 40.7F} + hillsMoved);
        addFigure();
        return shot();
    }

    /// Builds the same in a backdrop, copied in two parts with the figure between them.
    Node* addBackdrop() {
        scene->removeChildren();
        backdrop_ = scene->add(make<Backdrop>());
        Node* hills = addScenery(*backdrop_, *backdrop_);
        scene->add(backdrop_->part({0, kGroundTop, kSide, kSide - kGroundTop}));
        addFigure();
        scene->add(backdrop_->part({0, 0, kSide, kGroundTop}), 1);
        return hills;
    }

    Backdrop* backdrop_ = nullptr;
};

TEST_F(Backdrops, LookLikeTheirNodesDrawnStraightAndComeBackOnANewContext) {
    const Screenshot straight = drawnStraight();
    const Screenshot moved = drawnStraight({-6, 4});
    Node* hills = addBackdrop();
    EXPECT_LE(largestDifference(shot(), straight), kSixteenBitRounding);

    hills->setPosition(hills->position() + Vec2{-6, 4});
    EXPECT_LE(largestDifference(shot(), moved), kSixteenBitRounding) << "drawn again";

    context.recreate();
    director.recreateGraphics();
    EXPECT_LE(largestDifference(shot(), moved), kSixteenBitRounding) << "on a new context";

    backdrop_->setVisible(false);
    const Screenshot hidden = shot();
    EXPECT_EQ(letterOf(hidden.at(5, 150)), '.');
    EXPECT_EQ(letterOf(hidden.at(5, 5)), '.');
}

TEST_F(Backdrops, AreCopiedInOneCallForEachPartOnceDrawn) {
    addBackdrop();
    const int first = director.draw();
    const int later = director.draw();
    EXPECT_EQ(later, 3) << "the two parts and the figure";
    EXPECT_GT(first, later) << "the frame that draws the backdrop draws its nodes as well";
}

class Darkening : public Backdrops {
protected:
    /// Every pixel inside the rectangle as a black fill of the opacity leaves it, and every other
    /// pixel as it was. Colours are darkened in eight bits before the blend, which rounds again,
    /// so a channel may be off by 2.
    static void expectDarkened(const Screenshot& before, const Screenshot& after,
                               const Rect& pixels, int opacity) {
        int worst = 0;
        for (int y = 0; y < before.height; ++y) {
            for (int x = 0; x < before.width; ++x) {
                const Pixel was = before.at(x, y);
                const Pixel now = after.at(x, y);
                const bool inside =
                    x >= pixels.x && x < pixels.right() && y >= pixels.y && y < pixels.top();
                const auto expected = [&](int channel) {
                    return inside ? channel * (kOpaque - opacity) / kOpaque : channel;
                };
                worst = std::max({worst, std::abs(now.r - expected(was.r)),
                                  std::abs(now.g - expected(was.g)),
                                  std::abs(now.b - expected(was.b))});
            }
        }
        EXPECT_LE(worst, 2);
    }

    Ref<ColourLayer> cover() {
        auto layer = make<ColourLayer>(kBlack, 127);
        layer->setPosition({20, 30});
        layer->setSize({150, 110});
        return layer;
    }
};

TEST_F(Darkening, LooksLikeABlackFillAndCostsNoCallWhereItCan) {
    addBackdrop();
    // Across the cover's edge: added light, a faded picture, and a stretched one.
    Sprite* glow = scene->add(picture({"RG", "BW"}), 2);
    glow->setPosition({150, 120});
    glow->setAdditive(true);
    scene->add(picture({"r"}), 2)->setPosition({10, 60});
    Sprite* faded = scene->add(picture({"GB"}), 2);
    faded->setPosition({60, 130});
    faded->setScale({1.5F, 2.2F});
    faded->setOpacity(150);
    director.draw();
    const int calls = director.draw();
    const Screenshot before = shot();

    Node* darkness = scene->add(cover(), 3);
    EXPECT_EQ(director.draw(), calls) << "the fill darkened what was under it";
    expectDarkened(before, shot(), {20, 30, 150, 110}, 127);

    // A turned picture across the edge cannot be darkened in part, so the fill is blended.
    glow->setRotation(30);
    darkness->setVisible(false);
    const Screenshot turned = shot();
    darkness->setVisible(true);
    EXPECT_EQ(director.draw(), calls + 1);
    expectDarkened(turned, shot(), {20, 30, 150, 110}, 127);
}

}  // namespace
