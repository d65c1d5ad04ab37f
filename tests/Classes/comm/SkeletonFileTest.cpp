#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "Classes/comm/spriter/Playhead.h"
#include "engine/core/Log.h"

using SCMLHelper::Object;
using SCMLHelper::Playhead;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// Reads a file of the folder `skeletons`, written in the form that the skeletal editor saves.
_SpriterCache fixture(const std::string& name) {
    std::ifstream in(std::string(SKELETONS) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    engine::forgetFaults();
    _SpriterCache model = parseScml(text.str(), name);
    EXPECT_THAT(engine::takeFaults(), IsEmpty()) << name;
    return model;
}

/// Where a part is drawn, as the file means it: worked out by hand in each test.
struct Drawn {
    float x, y, angle, scale_x, scale_y, pivot_x, pivot_y, alpha;
};

void expectDrawn(const Object& part, const Drawn& drawn, const std::string& what) {
    constexpr float kClose = 0.001f;
    EXPECT_NEAR(part.x, drawn.x, kClose) << what;
    EXPECT_NEAR(part.y, drawn.y, kClose) << what;
    EXPECT_NEAR(part.angle, drawn.angle, kClose) << what;
    EXPECT_NEAR(part.scale_x, drawn.scale_x, kClose) << what;
    EXPECT_NEAR(part.scale_y, drawn.scale_y, kClose) << what;
    EXPECT_NEAR(part.pivot_x, drawn.pivot_x, kClose) << what;
    EXPECT_NEAR(part.pivot_y, drawn.pivot_y, kClose) << what;
    EXPECT_NEAR(part.alpha, drawn.alpha, kClose) << what;
}

std::vector<int> filesOf(const Playhead& playhead) {
    std::vector<int> files;
    for (const Object& part : playhead.parts()) {
        files.push_back(part.file);
    }
    return files;
}

}  // namespace

// The doll's spine stands at (100, 50), turned a quarter and twice as wide; its shoulder is 40
// along it, at (100, 130), and turns from 0 to 90 degrees and back. The arm hangs 10 along the
// shoulder, which is 20 when widened; the torso slides along the spine by keys at 0 and 500 ms
// only, though the main line has a key at 250 ms too.
TEST(SkeletonFile, BonesCarryTheirPartsAndSparseTimelinesTweenAcrossTheMainLine) {
    const _SpriterCache model = fixture("doll.scml");
    const auto& animations = model.entities.at(0).animations;
    ASSERT_EQ(animations.size(), 2U)
        << "the bones' and the character map's entries are no animations";
    EXPECT_EQ(animations[0].name, "wave");

    Playhead playhead(animations[0], true);
    EXPECT_THAT(filesOf(playhead), ElementsAre(0, 1))
        << "the torso's z_index puts it behind the arm";
    const struct {
        float seconds;
        Drawn torso;
        Drawn arm;
    } moments[] = {
        {0, {100, 50, 90, 2, 1, 0.5f, 0, 255}, {100, 150, 90, 2, 1, 0, 0.5f, 255}},
        // The shoulder at 67.5 degrees, the torso three quarters of the way to 20, and the arm's
        // opacity a sixth of the way from its key at 250 ms back to the first at 1000 ms.
        {0.375f,
         {100, 80, 90, 2, 1, 0.5f, 0, 255},
         {100 - 18.4776f, 130 + 7.6537f, 157.5f, 2, 1, 0, 0.5f, 127.5f + 127.5f / 6}},
        // Clockwise from 90 back to 0 at the length: the shoulder at 45 degrees.
        {0.75f,
         {100, 70, 90, 2, 1, 0.5f, 0, 255},
         {100 - 14.1421f, 130 + 14.1421f, 135, 2, 1, 0, 0.5f, 127.5f + 127.5f * 2 / 3}},
    };
    float now = 0;
    for (const auto& [seconds, torso, arm] : moments) {
        while (now < seconds) {
            const float step = std::min(0.125f, seconds - now);
            playhead.advance(step);
            now += step;
        }
        ASSERT_EQ(playhead.parts().size(), 2U);
        expectDrawn(playhead.parts()[0], torso, "torso at " + std::to_string(seconds));
        expectDrawn(playhead.parts()[1], arm, "arm at " + std::to_string(seconds));
    }

    // A mirrored bone turns what it carries the other way; pivots given by the part are its own.
    const Playhead mirrored(animations[1], false);
    expectDrawn(mirrored.parts()[0], {-10, 0, -30, -1, 1, 0.2f, 0.4f, 255}, "mirrored arm");
}

TEST(SkeletonFile, EachCurveTypeShapesTheWayToTheNextKey) {
    const _SpriterCache model = fixture("curves.scml");
    // Values worked out from each curve's control points, at a quarter and a half of the way.
    const struct {
        const char* curve;
        float quarter;
        float half;
    } curves[] = {
        {"instant", 0, 0},
        {"linear", 25, 50},
        {"quadratic", 36.25f, 65},
        {"cubic", 36.71875f, 68.75f},
        {"quartic", 47.265625f, 56.25f},
        {"quintic", 76.26953125f, 96.875f},
        {"bezier", 1.5625f, 12.5f},
    };
    // The bezier's x is 3s² - 2s³, which is 0.15625 where s is a quarter; y is s³.
    const auto& animation = model.entities.at(0).animations.at(0);
    for (int index = 0; index < std::ssize(curves); ++index) {
        const auto& [curve, quarter, half] = curves[index];
        const bool bezier = std::string_view(curve) == "bezier";
        Playhead playhead(animation, true);
        playhead.advance(bezier ? 0.15625f : 0.25f);
        EXPECT_NEAR(playhead.parts()[index].x, quarter, 0.01) << curve;
        playhead.advance(bezier ? 0.34375f : 0.25f);
        EXPECT_NEAR(playhead.parts()[index].x, half, 0.01) << curve;
        EXPECT_EQ(playhead.parts()[index].y, index * 10) << curve;
    }

    // A curve on a key of the main line bends the time of every timeline under it.
    Playhead eased(model.entities.at(0).animations.at(1), true);
    eased.advance(0.5f);
    EXPECT_NEAR(eased.parts()[0].x, 65, 0.01);
}

TEST(SkeletonFile, WhatTheGameCannotPlayIsOneFaultThatNamesIt) {
    std::ifstream in(std::string(SKELETONS) + "/doll.scml");
    std::stringstream text;
    text << in.rdbuf();
    const std::string doll = text.str();
    const auto changed = [&doll](const std::string& from, const std::string& to) {
        const std::size_t at = doll.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return std::string(doll).replace(at, from.size(), to);
    };
    const struct {
        std::string scml;
        const char* fault;
    } cases[] = {
        {changed(R"(name="arm">)", R"(name="arm" object_type="entity">)"),
         R"(holds parts of the kind "entity")"},
        {changed("</mainline>", R"(</mainline><soundline id="0" name="step"/>)"), "holds sounds"},
        {changed(R"(<key id="0">
                    <bone x="40")",
                 R"(<key id="0" curve_type="elastic">
                    <bone x="40")"),
         R"(holds the curve "elastic")"},
        {changed(R"(<key id="0">
                    <bone_ref)",
                 R"(<key id="0"><object folder="0" file="0"/>
                    <bone_ref)"),
         "holds poses kept in the main line"},
        {changed(R"(<bone x="40" angle="0"/>)", R"(<bone x="40" angle="0"/><bone x="80"/>)"),
         "holds keys with more than one pose"},
        {changed(R"(<bone_ref id="0" timeline="0" key="0"/>)",
                 R"(<bone_ref id="0" parent="1" timeline="0" key="0"/>)"),
         R"(animation "wave" has a bone whose key or parent is not there)"},
        {changed(R"(parent="1" timeline="2")", R"(parent="5" timeline="2")"),
         R"(animation "wave" refers to a key, picture or bone)"},
    };
    for (const auto& [scml, fault] : cases) {
        engine::forgetFaults();
        parseScml(scml, "doll.scml");
        EXPECT_THAT(engine::takeFaults(),
                    ElementsAre(AllOf(HasSubstr("doll.scml"), HasSubstr(fault))))
            << fault;
    }

    // Points and boxes mark places for code, and the editor does not draw them either.
    engine::forgetFaults();
    const _SpriterCache marked =
        parseScml(changed(R"(name="arm">)", R"(name="arm" object_type="point">)"), "doll.scml");
    EXPECT_THAT(engine::takeFaults(), IsEmpty());
    EXPECT_THAT(filesOf(Playhead(marked.entities.at(0).animations.at(0), true)), ElementsAre(0));
}
