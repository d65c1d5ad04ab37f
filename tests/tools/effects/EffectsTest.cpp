/*
 * Bakes particle descriptions and frame animations and checks what the engine or a player would
 * get from them. A helper plans the emitters, runs their jobs in memory and lets the engine parse
 * the result, so the tests compare engine values and not text. The first test uses a small
 * description of its own, while the other two read the game's real sources and so guard their
 * content.
 */
#include <gmock/gmock.h>

#include "engine/files/PropertyList.h"
#include "engine/scene/ParticleRecipe.h"
#include "hosts/headless/TemporaryFolder.h"
#include "tools/bake/core/Files.h"
#include "tools/bake/effects/Effects.h"
#include "tools/bake/particles/Particles.h"
#include "tools/bake/pictures/Pictures.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What the engine makes of each emitter that is baked from these sources.
std::map<std::string, engine::ParticleRecipe> bakeEmitters(bake::Plan& plan) {
    // Pictures are planned first, because an emitter names a picture that must already be known to
    // the plan.
    bake::planPictures(plan);
    bake::planParticles(plan);
    std::map<std::string, engine::ParticleRecipe> recipes;
    for (const bake::Job& job : plan.jobs()) {
        // Picture jobs come from svg files and are passed over, so only emitters are run here.
        if (job.where.file.ends_with(".txt")) {
            const auto file = engine::PropertyList::parse(job.run().front());
            // A text that the engine cannot parse gives a recipe from an empty list, so the checks
            // on its values fail instead of the helper.
            recipes[job.outputs.front()] =
                engine::ParticleRecipe::from(file.value_or(engine::PropertyList{}));
        }
    }
    return recipes;
}

TEST(Particles, TheEngineReadsWhatADescriptionSaysAndBadOnesAreReported) {
    const TemporaryFolder sources;
    bake::writeFile(sources.path() / "pictures/a.svg",
                    R"(<svg><svg id="particle_dot.png" width="4" height="4"/></svg>)");
    bake::writeFile(sources.path() / "particles/a.txt", R"([glow]
        picture = dot
        count = 10
        life = 2 0.5
        gravity = 3 -4
        colour = #ff0000
        end-colour = #0000ff 0.25
        [blurred]
        like = glow
        picture = blur
        [orphan]
        like = pop
        [pop]
        like = glow
        lasts = 0.5
        gravity = 7)");
    bake::Plan plan(sources.path());
    const auto recipes = bakeEmitters(plan);
    EXPECT_THAT(plan.errors().messages(),
                ElementsAre(HasSubstr("a.txt:10"), HasSubstr("a.txt:12")));
    ASSERT_EQ(recipes.size(), 2);

    const engine::ParticleRecipe& glow = recipes.at("glow");
    // Without lasts an emitter is endless, which the engine marks by a negative duration. Its rate
    // keeps 10 particles alive for 2 seconds each: 10 / 2 = 5.
    EXPECT_LT(glow.duration, 0);
    EXPECT_EQ(glow.rate, 5);
    EXPECT_EQ(glow.gravity, engine::Vec2(3, -4));

    const engine::ParticleRecipe& pop = recipes.at("pop");
    EXPECT_EQ(pop.duration, 0.5);
    // An emitter that ends sends out its whole count while it lasts: 10 / 0.5 = 20. The count is
    // inherited from glow.
    EXPECT_EQ(pop.rate, 20);
    // The new gravity replaces the inherited pair as a whole, and the number left out is 0, not
    // the -4 of glow.
    EXPECT_EQ(pop.gravity, engine::Vec2(7, 0));
    EXPECT_EQ(pop.life.variance, 0.5);
    // A colour without a second value is opaque, while the 0.25 of the end colour is its opacity.
    EXPECT_EQ(pop.startColour[3].mean, 1);
    EXPECT_EQ(pop.endColour[2].mean, 1);
    EXPECT_EQ(pop.endColour[3].mean, 0.25);
}

// An endless burst would pile up in a fight, and a marker that ends would leave its tile bare.
TEST(Particles, OnlyTheEmittersThatTheGameRemovesItselfAreEndless) {
    bake::Plan plan(CONTENT_SOURCES);
    std::vector<std::string> endless;
    for (const auto& [name, recipe] : bakeEmitters(plan)) {
        if (recipe.duration < 0) {
            endless.push_back(name);
        }
    }
    // The map hands out names in sorted order, so this list has to be sorted too. A new endless
    // emitter belongs here only if the game removes it itself.
    EXPECT_THAT(
        endless,
        ElementsAre("lizi_ele_guang1.plist", "lizi_ele_guang2.plist",
                    "lizi_ele_guang_xiaoquan.plist", "lizi_kulou_du.plist", "lizi_kulou_fire.plist",
                    "lizi_kulou_ice.plist", "lizi_level_box.plist", "lizi_level_guan.plist",
                    "lizi_level_huifu.plist", "lizi_main.plist", "lizi_win_scene_pro.plist"));
}

TEST(FrameAnimations, EveryFrameShowsSomethingAndDiffersFromTheOneBefore) {
    bake::Plan plan(CONTENT_SOURCES);
    bake::planEffects(plan);
    ASSERT_THAT(plan.errors().messages(), IsEmpty());
    ASSERT_FALSE(plan.pictures().empty());
    // Starts without pixels, so the first frame differs from it. It is not reset between
    // animations, so the first frame of one is also compared with the last of the one before.
    bake::Image before;
    for (const bake::Picture& frame : plan.pictures()) {
        bake::Image image = frame.draw();
        EXPECT_GT(image.visibleBox().width, 0) << frame.name;
        EXPECT_FALSE(image.pixels == before.pixels) << frame.name;
        before = std::move(image);
    }
}

}  // namespace
