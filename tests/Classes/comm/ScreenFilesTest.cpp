/// What each screen keeps loaded: the sheets that it and the screens it may lead to show, and
/// no others.

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/comm/Keys.h"
#include "Classes/comm/LodingLayer.h"
#include "Classes/comm/ScreenFiles.h"
#include "Classes/comm/UserDefault.h"
#include "engine/Assets.h"
#include "tests/support/Scenario.h"

namespace {

struct Visit {
    SCENE_ID id;
    std::vector<int> arguments;
};

/// Every screen, with its factory's arguments, in an order that passes from each to one that it
/// does not lead to, and back.
const std::vector<Visit> kVisits = {
    {SCENE_MAIN, {}},
    {SCENE_HELP, {}},
    {SCENE_SUCCESS, {}},
    {SCENE_MAP, {100}},
    {SCENE_LEVEL, {101}},
    {SCENE_HERO, {0}},
    {SCENE_MAGIC, {ZHUDONG_SCENE, 0}},
    {SCENE_FUBEN, {}},
    {SCENE_SHOP, {1, 0}},
    {SCENE_GAME, {0, 101, 1, 0}},
    {SCENE_WIN, {0, 101, 1, 5, 2, 0, 1}},
    {SCENE_FAIL, {0, 101, 1, 5, 2}},
    {SCENE_HELP, {}},
    {SCENE_GAME, {1, 5, 0, 0}},
    {SCENE_MAIN, {}},
};

class ScreenMemory : public Scenario {
public:
    ScreenMemory() { store().setBool(keys::kIsFirst, false); }

    static std::set<std::string_view> loadedSheets() {
        std::set<std::string_view> loaded;
        for (const std::string_view sheet : screens::allSheets()) {
            if (engine::assets().hasSheet(sheet)) {
                loaded.insert(sheet);
            }
        }
        return loaded;
    }

    /// The files that the game thread has read itself since it had read `reads` of them.
    static std::vector<std::string> filesReadSince(int reads) {
        const auto& last = engine::assets().lastReadOnTheSpot();
        const int since = engine::assets().readsOnTheSpot() - reads;
        EXPECT_LE(since, std::ssize(last)) << "more than the assets remember";
        return {last.end() - std::min<std::ptrdiff_t>(since, std::ssize(last)), last.end()};
    }
};

TEST_F(ScreenMemory, TheTitleTakesItsFilesFromWhatTheLaunchAskedFor) {
    relaunchWithoutFrame();
    const int reads = engine::assets().readsOnTheSpot();
    stepUntilScene(SCENE_MAIN);
    stepSeconds(1);
    EXPECT_THAT(filesReadSince(reads), testing::IsEmpty());
}

TEST_F(ScreenMemory, EachScreenHoldsTheSheetsOfWhatItShowsAndOfTheScreensItLeadsTo) {
    for (const Visit& visit : kVisits) {
        SCOPED_TRACE(testing::Message() << "screen " << visit.id);
        open(visit.id, visit.arguments);
        stepSeconds(2);
        const std::set<std::string_view> keep = screens::sheetsToKeep(visit.id);
        for (const std::string_view sheet : loadedSheets()) {
            EXPECT_TRUE(keep.contains(sheet)) << sheet << " is loaded";
        }
        for (const std::string_view sheet : screens::filesOf(visit.id).sheets) {
            EXPECT_TRUE(engine::assets().hasSheet(sheet)) << sheet << " is not loaded";
        }
    }
}

TEST_F(ScreenMemory, TheTitleHasTheFirstFightDecodedAheadOnlyUntilItIsWon) {
    for (const bool first : {false, true}) {
        SCOPED_TRACE(first ? "a new player" : "a seasoned one");
        store().setBool(keys::kFirstWinPending, first);
        store().setBool(keys::kIsFirst, first);
        open(SCENE_MAIN, {});
        stepSeconds(2);
        EXPECT_EQ(engine::assets().isPrefetched("game_scene_list.plist"), first);
        EXPECT_EQ(engine::assets().isPrefetched("map_scene_list.plist"), !first);
    }
}

TEST_F(ScreenMemory, TheLevelScreenHasTheFightsOverlayDecodedAgainOnceItsOwnHasGone) {
    open(SCENE_LEVEL, {101});
    stepUntil([this] { return !shows(byType<LodingLayer>()); });
    EXPECT_FALSE(engine::assets().hasSheet("loding_layer_list.plist"));
    EXPECT_TRUE(engine::assets().isPrefetched("loding_layer_list.plist"));
    open(SCENE_GAME, {0, 101, 1, 0});
    EXPECT_TRUE(shows(byType<LodingLayer>()));
    // In the fight the overlay is the last to show it: nothing is decoded ahead for it.
    stepUntil([this] { return !shows(byType<LodingLayer>()); });
    EXPECT_FALSE(engine::assets().isPrefetched("loding_layer_list.plist"));
}

TEST_F(ScreenMemory, EveryWayFromAScreenFindsWhatTheNextOneShows) {
    // Each screen with the arguments that lead to it; the fixture fails on any missing frame.
    const auto argumentsOf = [](SCENE_ID id) {
        for (const Visit& visit : kVisits) {
            if (visit.id == id) {
                return visit.arguments;
            }
        }
        return std::vector<int>{};
    };
    for (int from = 0; from <= SCENE_WC; ++from) {
        const auto id = static_cast<SCENE_ID>(from);
        if (id == SCENE_WC) {
            continue;  // it leads only to the title, at every launch
        }
        for (const SCENE_ID next : screens::filesOf(id).next) {
            SCOPED_TRACE(testing::Message() << "from " << id << " to " << next);
            open(id, argumentsOf(id));
            stepSeconds(1.5f);
            const int reads = engine::assets().readsOnTheSpot();
            open(next, argumentsOf(next));
            stepSeconds(1.5f);
            EXPECT_THAT(filesReadSince(reads), testing::IsEmpty()) << "read on the spot";
        }
    }
}

}  // namespace
