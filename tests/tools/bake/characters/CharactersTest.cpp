/*
 * Bakes one small doll from a drawing and a list of motions, then checks it from three sides:
 * played by the game's own parser and playhead, looked at pixel by pixel, and spoilt by one
 * mistake at a time. The fixture's run method writes both sources, plans and bakes them, and
 * returns the errors. It also keeps the planned pictures, so that a test can draw them afterwards.
 */
#include "tools/bake/characters/Characters.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "Classes/comm/spriter/Playhead.h"
#include "hosts/headless/TemporaryFolder.h"
#include "tools/bake/core/Files.h"
#include "tools/bake/core/Oven.h"
#include "tools/bake/core/Strings.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr float kImageScale = 0.4F;

// The hand is 100 units, or 50 points, to the right of the body's pivot, which is the origin.
constexpr const char* kDrawing = R"(<svg viewBox="0 0 400 320" data-origin="220 200"
     data-sheet="doll.plist" data-monster="5" data-hide="clay">
  <metadata><skeleton file="doll.scml" image-scale="0.4" motions="wave"/></metadata>
  <g id="body" data-pivot="220 200"><circle class="hide" cx="220" cy="160" r="40"/>
    <rect class="inside" fill="#0000ff" x="0" y="190" width="400" height="100"/></g>
  <g id="hand" data-parent="body" data-pivot="320 200"><circle cx="320" cy="200" r="9"/></g>
  <g id="unused" data-pivot="0 0" opacity="0"><circle r="9"/></g>
</svg>)";

// The pose of 250 is given again for 500, so it is held until the end. Line numbers matter here
// and in the drawing, because the expected errors name them.
constexpr const char* kMotions = R"(once swing 500
  at 0
    body turn=-30
  at 250 500
    body turn=90, hand grow=1
once wave 1000
  like swing
)";

class Characters : public testing::Test {
protected:
    // The clay colours are the middle, dark and light tones of the material that the body's circle
    // is made of by data-hide.
    Characters() {
        bake::writeFile(sources.path() / "palette.txt",
                        "ink #000000\nrim #ffffff\nclay-dark #440000\nclay #880000\n"
                        "clay-light #cc0000\n");
        bake::writeFile(sources.path() / "characters/shared.svg", "<svg/>");
    }

    /// Gives the errors.
    std::vector<std::string> run(const std::string& drawing, const std::string& motions) {
        // Both files are written anew, so a mistake from one call does not reach the next.
        bake::writeFile(sources.path() / "characters/doll.svg", drawing);
        bake::writeFile(sources.path() / "characters/motions.txt", motions);
        bake::Plan plan(sources.path());
        // A mistake that stops the planning becomes a message here, and the jobs planned until
        // then still run.
        plan.errors().attempt([&] { bake::planCharacters(plan); });
        bake::runJobs(plan.jobs(), out.path(), plan.errors());
        // These copies are drawn after the plan is gone, so a picture may not lean on anything
        // that the plan owns.
        pictures = plan.pictures();
        return plan.errors().messages();
    }

    TemporaryFolder sources;
    TemporaryFolder out;
    std::vector<bake::Picture> pictures;
};

// The hand has no turn of its own, so it must circle the body at 50 points while the body turns
// from -30 to 90. If its place ran straight between those two poses, it would pass only 25 points
// from the pivot halfway.
TEST_F(Characters, TheGamePlaysARigWithItsJointsTogether) {
    ASSERT_THAT(run(kDrawing, kMotions), IsEmpty());
    const _SpriterCache model = parseScml(bake::readFile(out.path() / "doll.scml"), "doll.scml");
    ASSERT_EQ(model.folders.at(0).files.size(), 2U) << "a part that never shows is left out";

    SCMLHelper::Playhead playhead(model.entities.at(0).animations.at(0), false);
    float x = 0;
    float y = 0;
    int frames = 0;
    // The motion plays once, so advance ends the loop: 1000 milliseconds at 60 frames a second are
    // about 60 rounds. x and y keep the last pose for the check below.
    for (; playhead.advance(1.0F / 60); ++frames) {
        const SCMLHelper::Object hand = playhead.parts()[1];
        x = hand.x * kImageScale;
        y = hand.y * kImageScale;
        const float angle = hand.angle * std::numbers::pi_v<float> / 180;
        EXPECT_NEAR(x, 50 * std::cos(angle), 0.5) << "frame " << frames;
        EXPECT_NEAR(y, 50 * std::sin(angle), 0.5) << "frame " << frames;
    }
    EXPECT_NEAR(frames, 60, 1);
    EXPECT_NEAR(y, -50, 0.1) << "a quarter turn clockwise ends straight down";

    const SCMLHelper::Object body = playhead.animation().timelines.at(0).keys.at(0).pose.value();
    EXPECT_FLOAT_EQ(body.pivot_x, 0.5);
    // The ball's image reaches 4 pixels below the pivot and is 88 high, and 4 / 88 is about 0.045.
    // The pivot is counted from the lower edge.
    EXPECT_NEAR(body.pivot_y, 0.05, 0.01) << "at the ball's foot, inside its outline and border";
    EXPECT_THAT(bake::readFile(out.path() / "anim_location.plist"),
                AllOf(HasSubstr("anim_5"), HasSubstr("-10,60,1.0")));
}

TEST_F(Characters, AMaterialIsLitFromTheUpperLeftAndHoldsItsMarkings) {
    ASSERT_THAT(run(kDrawing, kMotions), IsEmpty());
    const bake::Image ball = pictures.at(0).draw();
    // The circle is 80 wide and gets 4 more on each side. The blue marking is 400 wide in the
    // drawing, so it would show here if it were not cut to the ball.
    ASSERT_EQ(ball.width, 88) << "the marking does not spill out of the ball";
    EXPECT_EQ(ball.at(17, 18), (bake::Pixel{0xcc, 0, 0, 255}));
    EXPECT_EQ(ball.at(44, 44), (bake::Pixel{0x88, 0, 0, 255}));
    EXPECT_EQ(ball.at(65, 65), (bake::Pixel{0x44, 0, 0, 255}));
    // Row 44 is the circle's centre at y 160, so the marking from y 190 starts at row 74. Row 83
    // is y 199, just inside the edge, where the outline covers the marking.
    EXPECT_EQ(ball.at(44, 78), (bake::Pixel{0, 0, 255, 255}));
    EXPECT_EQ(ball.at(44, 83), (bake::Pixel{0, 0, 0, 255}));
}

TEST_F(Characters, AMistakeIsReportedWhereItWasMade) {
    const struct {
        const char* right;
        const char* wrong;
        const char* error;
    } cases[] = {
        {"turn=90", "trun=90", "motions.txt:5"},
        {"turn=90", "turn=9o", "motions.txt:5"},
        {"at 250 500", "at 250 600", "motions.txt:4"},
        {"at 250 500", "at 250 end", "motions.txt:4"},
        {"like swing", "like sweep", "motions.txt:7"},
        {R"(motions="wave")", R"(motions="wink")", "doll.svg:3"},
        {R"(data-parent="body")", R"(data-parent="torso")", "missing or circular"},
        {R"(data-parent="body")", R"(data-parent="hand")", "missing or circular"},
        {R"(data-pivot="320 200")", R"(data-pivot="320")", "doll.svg:6"},
        {R"(cx="320")", R"(cx="3200")", "doll.svg:6"},
    };
    // The replacement is made in both texts, but each right string occurs in only one of them, so
    // a case holds a single mistake and must give a single error.
    for (const auto& [right, wrong, error] : cases) {
        EXPECT_THAT(
            run(bake::replaceAll(kDrawing, right, wrong), bake::replaceAll(kMotions, right, wrong)),
            ElementsAre(HasSubstr(error)))
            << wrong;
    }
}

}  // namespace
