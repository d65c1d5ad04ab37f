/// A phone may replace the GL context at any moment, and the game must not show it. The frames
/// are compared exactly: the new context is made by the same driver from the same pictures, so
/// any difference at all means that something came back otherwise.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "Classes/battle/rules/BoardGeometry.h"
#include "Classes/comm/LodingLayer.h"
#include "tests/Classes/battle/BattleScenario.h"

namespace {

class NewContext : public BattleScenario {
protected:
    /// Replaces the context as the driver's `recreate` does, running no frame between the shots.
    void expectTheSameFrame(const char* where) {
        const Screenshot before = game().screenshot();
        command("recreate");
        const Screenshot after = game().screenshot();
        const auto same = std::ranges::mismatch(before.pixels, after.pixels).in1;
        EXPECT_EQ(same - before.pixels.begin(), std::ssize(before.pixels))
            << where << ": the first pixel that differs";
    }
};

TEST_F(NewContext, LeavesEveryScreenAsItWasAndTheGameGoesOn) {
    setMonster({.blood = 500});
    command(fmt::format("scene {} 0 {} {} 0", SCENE_GAME, kArea, kEntry));
    stepUntil(byTag(TAG_LODING_LAYER));
    step(10);
    expectTheSameFrame("under the loading overlay");
    stepUntil([this] { return !shows(byTag(TAG_LODING_LAYER)); });

    deal(SNAME_ELE_JIAN);
    bot::drawLink(director(), kChain);
    step(30);  // the long link's particles are under way
    expectTheSameFrame("with a finger linking");
    up(board::centre(kChain.back()));
    settle();
    EXPECT_EQ(view().round, 1);
    EXPECT_LT(view().boss.blood.value, 500);

    tap(byTag(TAG_PAUSE_BTN));
    expectTheSameFrame("in the pause dialog");
    tap(byText("Fight on"));
    play(SNAME_ELE_JIAN);
    EXPECT_EQ(view().round, 2);
}

}  // namespace
