/*
 * Drives the director with scenes made of recording layers and checks the exact order of what
 * reaches them: entering, readiness, exit, freeing, touches and the back key. Each layer appends
 * "name event" to one shared list, and a test empties that list between phases, so an expectation
 * covers just what happened since the last look. Scene changes take effect in a stepped frame, so
 * tests request, step, then compare. Drawing is checked through draw counts and the colour of a
 * captured pixel. The last test stands apart and pins the seeded random numbers.
 */
#include "engine/core/Random.h"
#include "tests/engine/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// Writes down everything that happens to it.
class Witness : public ColourLayer {
public:
    Witness(std::vector<std::string>& events, std::string name)
        : ColourLayer(kWhite, kOpaque), events_(events), name_(std::move(name)) {}
    ~Witness() override { note("freed"); }

    // The answer to a touch going down. With false the touch passes on to the next listener, and
    // this layer hears neither its lift nor its cancelling.
    bool claims = true;
    std::function<void()> whenTouched = [] {};

private:
    void note(const char* event) { events_.push_back(name_ + " " + event); }
    void onEnter() override { note("enter"); }
    void onReady() override { note("ready"); }
    void onExit() override { note("exit"); }
    void onBackKey() override { note("back"); }
    void onTouchEnded(const Touch& /*touch*/) override { note("up"); }
    void onTouchCancelled(const Touch& /*touch*/) override { note("cancel"); }
    // The hook runs before the note, so whatever it causes is listed ahead of "down". It may even
    // remove this layer, because a removed layer is freed in a later step and its members can
    // still be used here.
    bool onTouchBegan(const Touch& /*touch*/) override {
        whenTouched();
        note("down");
        return claims;
    }

    std::vector<std::string>& events_;
    std::string name_;
};

/// Comes first among the bases, so that it outlives the director.
struct EventList {
    std::vector<std::string> events;
};

// Bases are destroyed in reverse order: EngineTest goes first, and a witness freed with it can
// still write "freed" to the list.
class Scenes : protected EventList, public EngineTest {
protected:
    Ref<Witness> witness(const char* name, int priority = 0,
                         TouchClaim claim = TouchClaim::Swallow) {
        auto layer = make<Witness>(events, name);
        layer->listenToTouches(priority, claim);
        layer->listenToBackKey();
        return layer;
    }
    std::vector<std::string> take() { return std::exchange(events, {}); }
};

TEST_F(Scenes, TheLastRequestWinsAtTheNextFrameAfterTheOldSceneIsFreed) {
    scene->add(witness("old"));
    EXPECT_THAT(take(), ElementsAre("old enter", "old ready"));
    director.runScene(sceneOf(witness("lost")));
    // The second request drops the first before any frame has run, so "lost" is freed at once
    // without having entered.
    director.runScene(sceneOf(witness("new")));
    EXPECT_THAT(take(), ElementsAre("lost freed"));
    step();
    EXPECT_THAT(take(), ElementsAre("old exit", "old freed", "new enter", "new ready"));
}

TEST_F(Scenes, TheReadyHandlerWaitsForTheFrameAfterTheBuildingAndNotForAReplacedScene) {
    const auto handled = [this](const char* name) {
        auto next = sceneOf(witness(name));
        next->setReadyHandler([this, name] { events.push_back(std::string(name) + " handled"); });
        return next;
    };
    director.runScene(handled("first"));
    step();
    EXPECT_THAT(take(), ElementsAre("first enter", "first ready"));
    step();
    EXPECT_THAT(take(), ElementsAre("first handled"));

    // "quick" enters and becomes ready in one step and is replaced before the next, the one that
    // would have called its handler. Hence "quick handled" must be missing from the list.
    director.runScene(handled("quick"));
    step();
    director.runScene(sceneOf(witness("next")));
    step();
    EXPECT_THAT(take(), ElementsAre("first exit", "first freed", "quick enter", "quick ready",
                                    "quick exit", "quick freed", "next enter", "next ready"));
}

TEST_F(Scenes, WhatALayerCoveringTheWindowHidesIsNotDrawn) {
    struct Counted : Node {
        explicit Counted(int& draws) : draws(draws) {}
        void draw(Renderer& /*renderer*/, const Transform& /*toWindow*/) override { ++draws; }
        int& draws;
    };
    struct Cover : ColourLayer {
        Cover() : ColourLayer(kBlack, kOpaque) {}
        bool coversWindow() const override { return true; }
    };
    int below = 0;
    int above = 0;
    // The numbers are drawing orders: -1 lies below the cover, 2 above it. The counters add up
    // over both shots, so 2 at the end means one draw in each.
    scene->add(make<Counted>(below), -1);
    Node* cover = scene->add(make<Cover>(), 1);
    scene->add(make<Counted>(above), 2);
    shot();
    EXPECT_EQ(below, 0);
    EXPECT_EQ(above, 1);
    cover->setVisible(false);
    shot();
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 2);
}

TEST_F(Scenes, AFadeOverlapsBothScenesAndTakesNoInput) {
    scene->add(witness("old"))->setColour({255, 0, 0});
    take();
    // Red is the old scene, blue the colour faded through and white the new scene. The one-second
    // fade is sampled after 1, 31 and 60 steps, and step 61 ends it. Only then does the old scene
    // exit and the new one become ready and hear the back key.
    director.fadeToScene(sceneOf(witness("new")), 1, {0, 0, 255});
    step();
    EXPECT_THAT(take(), ElementsAre("new enter"));
    EXPECT_EQ(letterOf(shot().at(5, 5)), 'R');
    step(30);
    EXPECT_EQ(letterOf(shot().at(5, 5)), 'B');
    tap({5, 5});
    director.pressBack();
    step(29);
    EXPECT_EQ(letterOf(shot().at(5, 5)), 'W');
    EXPECT_THAT(take(), ElementsAre());
    step();
    director.pressBack();
    EXPECT_THAT(take(), ElementsAre("old exit", "old freed", "new ready", "new back"));
}

// Lower numbers go first: -1, then the two at 0 with the later added ahead, then 1. "newer"
// shares, so "older" hears the touch too and swallows it before "never". The lift goes to the two
// that claimed it, in the same order.
TEST_F(Scenes, TouchesGoByPriorityThenNewestFirstUntilSwallowed) {
    scene->add(witness("never", 1));
    scene->add(witness("older", 0));
    scene->add(witness("newer", 0, TouchClaim::Share));
    scene->add(witness("declines", -1))->claims = false;
    take();
    tap({5, 5});
    EXPECT_THAT(take(),
                ElementsAre("declines down", "newer down", "older down", "newer up", "older up"));
}

TEST_F(Scenes, HandlersMayComeAndGoDuringDispatch) {
    Witness* victim = scene->add(witness("victim", 1));
    Witness* actor = scene->add(witness("actor", 0, TouchClaim::Share));
    // While "actor" handles the touch, "victim" is still waiting for it and "late" joins behind
    // both. Neither may receive it, and "actor", being removed, gets no lift. Both removed layers
    // live on until the next step.
    actor->whenTouched = [=, this] {
        victim->remove();
        actor->remove();
        scene->add(witness("late", 2));
    };
    take();
    tap({5, 5});
    EXPECT_THAT(take(),
                ElementsAre("victim exit", "actor exit", "late enter", "late ready", "actor down"));
    step();
    EXPECT_THAT(take(), testing::UnorderedElementsAre("victim freed", "actor freed"));
}

TEST_F(Scenes, TheBackgroundCancelsTheTouchAndStopsTime) {
    Node* layer = scene->add(witness("a"));
    layer->run(removeSelf());
    take();
    director.touchDown({5, 5});
    director.enterBackground();
    // Five steps in the background must leave the waiting removal alone; the first step after the
    // return carries it out.
    step(5);
    director.enterForeground();
    director.touchUp({5, 5});
    EXPECT_THAT(take(), ElementsAre("a down", "a cancel"));
    step();
    EXPECT_THAT(take(), ElementsAre("a exit", "a freed"));
}

TEST_F(Scenes, OneFingerActsAtATime) {
    scene->add(witness("a"));
    take();
    director.touchDown({5, 5}, 0);
    director.touchDown({6, 6}, 1);
    director.touchMove({7, 7}, 1);
    director.touchUp({6, 6}, 1);
    director.touchUp({5, 5}, 0);
    EXPECT_THAT(take(), ElementsAre("a down", "a up"));

    // Once the first has lifted, any finger may act; the same one down again lost its lift.
    director.touchDown({6, 6}, 1);
    // A second press of the finger already acting means its lift was missed: the first touch is
    // cancelled, then a new one begins.
    director.touchDown({6, 6}, 1);
    director.touchUp({6, 6}, 1);
    EXPECT_THAT(take(), ElementsAre("a down", "a cancel", "a down", "a up"));
}

TEST(Randomness, ASeedFixesTheNumbers) {
    seedRandom(5489);
    // The generator's first output for this seed is fixed by the C++ standard's algorithm.
    EXPECT_EQ(engine::random(1000), 3499211612U % 1000);
    // A bound of zero has to be answered without taking a remainder by zero.
    EXPECT_EQ(engine::random(0), 0);
}

}  // namespace
