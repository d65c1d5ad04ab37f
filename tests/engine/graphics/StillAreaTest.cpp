/// A still area saves work only if nobody can tell: each frame is compared with the plain drawing
/// of the same nodes, pixel by pixel and within the rounding of its picture's 16-bit colour, while
/// the area is drawn, copied, and drawn again.

#include <functional>
#include <utility>

#include "engine/Assets.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/StillArea.h"
#include "tests/engine/EngineTest.h"

using namespace engine;

namespace {

constexpr Rect kPart{30, 40, 120, 110};

class StillAreas : public EngineTest {
protected:
    /// An opaque ground over the whole window, half-clear pieces on it inside the part, one
    /// across its edge, and a figure in front of it all. Built with or without a still area.
    void build(bool still) {
        scene->removeChildren();
        area_ = make<StillArea>(kPart);
        if (still) {
            scene->add(area_->opening(), 1);
        }
        ground_ = scene->add(picture({"GB", "BG"}, kSide / 2), 1);
        piece_ = scene->add(picture({"r.r", "WrW"}), 2);
        piece_->setPosition({50.5F, 70.25F});
        piece_->setScale(1.3F);
        scene->add(picture({"RW", "rB"}), 2)->setPosition({kPart.right() - 8, 90});
        if (still) {
            scene->add(area_->closing(), 2);
        }
        figure_ = scene->add(picture({"W", "R"}), 3);
        figure_->setPosition({140, 20});
    }

    /// The shot of the plain drawing, with the piece moved and the figure at a place.
    Screenshot plain(Vec2 pieceMoved, Vec2 figureAt) {
        build(false);
        piece_->setPosition(piece_->position() + pieceMoved);
        figure_->setPosition(figureAt);
        return shot();
    }

    Ref<StillArea> area_;
    Sprite* ground_ = nullptr;
    Sprite* piece_ = nullptr;
    Sprite* figure_ = nullptr;
};

TEST_F(StillAreas, LookLikeTheirNodesDrawnStraightWhetherDrawnOrCopied) {
    const Screenshot still = plain({}, {140, 20});
    const Screenshot figureMoved = plain({}, {100, 60});
    const Screenshot pieceMoved = plain({-7, 3}, {100, 60});
    build(true);

    // Drawn while it may change and in the frame whose end draws its picture, then copied,
    // while the figure in front moves over it.
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_LE(largestDifference(shot(), still), kSixteenBitRounding) << "frame " << frame;
        EXPECT_EQ(area_->wasCopied(), frame >= 3) << "frame " << frame;
    }
    figure_->setPosition({100, 60});
    EXPECT_LE(largestDifference(shot(), figureMoved), kSixteenBitRounding);
    EXPECT_TRUE(area_->wasCopied()) << "the figure is drawn after the area";

    piece_->setPosition(piece_->position() + Vec2{-7, 3});
    EXPECT_LE(largestDifference(shot(), pieceMoved), kSixteenBitRounding);
    EXPECT_FALSE(area_->wasCopied());
    shot();
    shot();
    EXPECT_LE(largestDifference(shot(), pieceMoved), kSixteenBitRounding);
    EXPECT_TRUE(area_->wasCopied()) << "its picture is drawn again";

    context.recreate();
    director.recreateGraphics();
    shot();
    shot();
    shot();
    EXPECT_LE(largestDifference(shot(), pieceMoved), kSixteenBitRounding) << "on a new context";
    EXPECT_TRUE(area_->wasCopied());
}

TEST_F(StillAreas, AreDrawnWhenTheirPartCannotBeCopied) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a turned piece across the edge, which cannot be cut there",
         [this] {
             piece_->setPosition({kPart.x - 10, 60});
             piece_->setRotation(20);
         }},
        {"a ground that lets through what lies under it", [this] { ground_->setOpacity(200); }},
    };
    for (const auto& [name, change] : cases) {
        build(false);
        change();
        const Screenshot straight = shot();
        build(true);
        change();
        for (int frame = 0; frame < 4; ++frame) {
            EXPECT_EQ(shot().pixels, straight.pixels) << name;
            EXPECT_FALSE(area_->wasCopied()) << name;
        }
    }
}

}  // namespace
