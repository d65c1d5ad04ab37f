/*
 * Walks through the baked content and loads each kind of file with the game's own loaders. The
 * base class runs a director on that folder and fails a test on any fault reported, so for some
 * files loading is the whole check. Sprite sheets come before skeletons, because a skeleton's
 * parts may be frames of a sheet.
 */
#include <cstdlib>
#include <filesystem>

#include "Classes/battle/Roster.h"
#include "Classes/comm/spriter/ScmlNode.h"
#include "Classes/comm/spriter/SpriterDataManager.h"
#include "engine/scene/ParticleSystem.h"
#include "tests/content/ContentTest.h"

namespace {

using engine::assets;
using BakedFiles = ContentTest;

TEST_F(BakedFiles, TheWholeStaysUnderThirtyMegabytes) {
    std::uintmax_t bytes = 0;
    for (const std::string& file : bakedFiles("")) {
        bytes += std::filesystem::file_size(std::filesystem::path(BAKED_CONTENT) / file);
    }
    // An empty folder would also stay under the limit, so the sum must be more than nothing.
    EXPECT_GT(bytes, 0U);
    EXPECT_LT(bytes, 30'000'000U);
}

TEST_F(BakedFiles, EveryTextureLoads) {
    ASSERT_THAT(bakedFiles(".png"), testing::Not(testing::IsEmpty()));
    for (const char* ending : {".png", ".pvr.ccz"}) {
        for (const std::string& file : bakedFiles(ending)) {
            EXPECT_TRUE(assets().texture(file)) << file;
            // Lets go of each texture at once, so that the whole content is never held together.
            assets().forgetTexture(file);
        }
    }
}

TEST_F(BakedFiles, EverySheetGivesItsFramesAndEverySkeletonFindsItsParts) {
    const std::vector<std::string> sheets = loadAllSheets();
    ASSERT_FALSE(sheets.empty());
    for (const std::string& sheet : sheets) {
        for (const std::string& frame : assets().propertyList(sheet)["frames"].keys()) {
            EXPECT_TRUE(assets().frame(frame).texture) << frame << " of " << sheet;
        }
    }

    SpriterDataManager& skeletons = *SpriterDataManager::sharedSpriterDataManager();
    for (const std::string& file : bakedFiles(".scml")) {
        skeletons.addSpriterCache(file);
        const auto model = skeletons.getSpriterCache(file);
        ASSERT_TRUE(model) << file;
        // The first part of the first folder decides for the whole skeleton whether its parts come
        // from a sheet or from single files. This works only after every sheet is loaded.
        const bool inSheet = assets().hasFrame(model->folders.at(0).files.at(0).name);
        EXPECT_GT(engine::make<ScmlNode>(file, inSheet)->getAnimateTimeLength(0), 0) << file;
    }
    // The manager is shared and outlives this test, so its cache is emptied here.
    skeletons.clear();
}

TEST_F(BakedFiles, EachMonstersSheetTakesTheTextureThatTheFightNames) {
    // Takes the ids as one unbroken run, from the first monster of group 1 up to, but not
    // including, the first of the group after the last.
    for (int id = monsterId(1, 0); id < monsterId(kMonsterGroups + 1, 0); ++id) {
        const std::string sheet = roster::sheetFile(id);
        // Loads with the texture that the roster names, as the sheet's own entry may differ.
        assets().loadSheet(sheet, roster::sheetTextureFile(id));
        const auto& frames = assets().propertyList(sheet)["frames"].keys();
        ASSERT_FALSE(frames.empty()) << sheet;
        EXPECT_TRUE(assets().frame(frames.front()).texture) << sheet;
        assets().releaseSheet(sheet);
    }
}

TEST_F(BakedFiles, EveryPropertyListParsesAndEveryEmitterLoads) {
    for (const std::string& file : bakedFiles(".plist")) {
        const engine::PropertyList& root = assets().propertyList(file);
        EXPECT_FALSE(root.keys().empty()) << file;
        // Only emitters have this key. Making the system is the check, since a fault while loading
        // fails the test at its end.
        if (!root["maxParticles"].isNull()) {
            engine::make<engine::ParticleSystem>(file);
        }
    }
}

}  // namespace
