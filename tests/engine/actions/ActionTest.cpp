/*
 * Drives node actions frame by frame and compares what they leave behind with worked-out results.
 * Most tests log letters into one string through callbacks, so the string shows both which
 * callbacks ran and in what order; the others read the node's position, scale, rotation or frame.
 * Time moves only through step(), at sixty frames to the second.
 */
#include "engine/scene/Sprite.h"
#include "tests/engine/EngineTest.h"

using namespace engine;

namespace {

class Actions : public EngineTest {
protected:
    Action note(char letter) {
        return call([this, letter] { notes += letter; });
    }

    Node* node = scene->add(make<Node>());
    std::string notes;
};

TEST_F(Actions, FirstAdvanceInTheFrameAfterTheyStart) {
    // The inner sequence starts in the middle of the first frame and gets no time from it. The
    // second frame then runs the empty delay and both notes at once.
    node->run(call([this] { node->run(sequence(delay(0), note('a'), note('b'))); }));
    step();
    EXPECT_EQ(notes, "");
    step();
    EXPECT_EQ(notes, "ab");
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Actions, WaitUntilTheirNodeIsOnTheStage) {
    const auto late = make<Node>();
    late->run(sequence(delay(1), note('a')));
    step(100);
    scene->add(late);
    step(59);
    EXPECT_EQ(notes, "");
    step();
    EXPECT_EQ(notes, "a");
}

TEST_F(Actions, EndOnTheirExactTargets) {
    node->setPosition({0.1F, 1000.3F});
    node->setRotation(350);
    node->run(together(jumpTo(0.33F, {70.625F, 0.7F}, 10, 2), scaleTo(0.21F, 0.3F),
                       rotateTo(0.2F, 10), fadeTo(0.1F, 77)));
    // Six frames are 0.1 s, half of the turn. From 350 to 10 by way of 360 that is 0, while the
    // long way round would be at 180.
    step(6);
    EXPECT_NEAR(node->rotation(), 0, 0.01) << "the shorter way round";
    step(14);
    EXPECT_EQ(node->position(), Vec2(70.625F, 0.7F));
    EXPECT_EQ(node->scale(), Vec2(0.3F, 0.3F));
    EXPECT_EQ(node->rotation(), 10);
    EXPECT_EQ(node->opacity(), 77);
}

TEST_F(Actions, RelativeMovesAddUp) {
    node->run(moveBy(1, {100, 0}, bounceOut));
    node->run(jumpBy(0.5F, {0, 30}, 10, 1));
    node->run(repeat(sequence(moveBy(0.03F, {-5, 0}), moveBy(0.03F, {6, 0})), 3));
    // Halfway through the jump, y is half of 30 plus the full height of 10.
    step(15);
    EXPECT_NEAR(node->y(), 25, 0.01);
    step(45);
    EXPECT_NEAR(node->x(), 103, 0.001);
    EXPECT_NEAR(node->y(), 30, 0.001);
}

TEST_F(Actions, RepeatsKeepTimeAndNeverSpin) {
    // A delay of 1.5 frames fits 40 times into 60 frames only if the time left over is carried on;
    // rounding up to whole frames would give 30.
    node->run(forever(sequence(delay(0.025F), note('a'))));
    node->run(forever(delay(0)));
    step(60);
    EXPECT_EQ(notes.size(), 40);
}

TEST_F(Actions, FramesShowInTurnAndTheLastStays) {
    std::vector<Frame> frames(3);
    frames[1].name = "second";
    frames[2].name = "third";
    Sprite* sprite = scene->add(make<Sprite>(frames[0]));
    sprite->run(animate(frames, 0.1F));
    step(9);
    EXPECT_EQ(sprite->frame().name, "second");
    step(30);
    EXPECT_EQ(sprite->frame().name, "third");
}

TEST_F(Actions, StopAtOnceEvenFromInside) {
    node->run(sequence(note('a'), call([this] {
                           // This drops the rest of its own sequence and the waiting y, but not c,
                           // which is started afterwards.
                           node->stopActions();
                           node->run(note('c'));
                       }),
                       note('x')));
    node->run(note('y'));
    step(3);
    EXPECT_EQ(notes, "ac");
}

class Mortal : public Node {
public:
    explicit Mortal(std::string& notes) : notes_(notes) { startUpdates(); }
    ~Mortal() override { notes_ += '+'; }

private:
    void update(float /*seconds*/) override { notes_ += 'u'; }

    std::string& notes_;
};

TEST_F(Actions, ARemovedNodeFallsSilentAndLivesToTheEndOfTheFrame) {
    Node* child = node->add(make<Mortal>(notes));
    // Frame 1 writes u. In frame 2 the call removes the parent, so r follows without another u or
    // x, then the scene's s, and + comes last.
    child->run(sequence(delay(2.0F / 60), call([this, child] {
                            node->remove();
                            notes += child->isOnStage() ? '?' : 'r';
                        }),
                        note('x')));
    scene->run(sequence(delay(2.0F / 60), note('s')));
    step(3);
    EXPECT_EQ(notes, "urs+");
}

}  // namespace
