/*
 * Plays the map screen through taps, drags and the back key, then checks which areas are lit,
 * which page shows and what is stored. The fixture reads the scene back: the tags of the map
 * sprites tell which areas are lit, and neighbouring texts tell an area's stars. Where a test
 * needs a stored state, it writes it before it opens the screen.
 */
#include <algorithm>
#include <array>

#include "Classes/comm/Sounds.h"
#include "Classes/world/MapScence.h"
#include "tests/Classes/world/WorldTest.h"

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Map : public WorldTest {
protected:
    void unlock(int area) { store().setBool(keys::areaLocked(area), false); }
    int page() { return find<engine::ScrollView>().getiCurPosition(); }
    /// An area's place in the window, whether or not it is lit.
    Vec2 placeOf(int area) {
        // The centre moves as the container scrolls, so ask again after a page turn instead of
        // keeping the value.
        return find<engine::ScrollView>().container()->child(area)->windowBounds().centre();
    }
    std::vector<int> litAreas() {
        std::vector<int> tags;
        for (const engine::Node* area : findAll(byType<MapSprite>())) {
            tags.push_back(area->tag());
        }
        return tags;
    }
    bool showsStars(const std::string& collected, const std::string& maximum) {
        const auto all = texts();
        const std::array pair{collected, maximum};
        // The two texts must stand side by side, so a "17/" of one area and a "30" of another do
        // not match.
        return std::search(all.begin(), all.end(), pair.begin(), pair.end()) != all.end();
    }
};

TEST_F(Map, ANewSaveHasOnlyTheFirstAreaOpen) {
    open(SCENE_MAP, {100});
    EXPECT_THAT(litAreas(), ElementsAre(100));
    EXPECT_EQ(count("map_lock.png"), 19);
    EXPECT_TRUE(showsStars("0/", "12") && showsStars("0/", "21"));

    // Drops the sounds made so far, so that the check below concerns the tap on the locked area
    // alone.
    takeSounds();
    tap(placeOf(101));
    EXPECT_THAT(litAreas(), ElementsAre(100));
    EXPECT_THAT(takeSounds(), IsEmpty());
}

TEST_F(Map, AFirstTapSelectsAndASecondEnters) {
    unlock(103);
    store().setInt(keys::areaStars(103), 17);
    open(SCENE_MAP, {100});
    takeSounds();

    dragThrough({placeOf(103), placeOf(103) - Vec2(0, 100)});  // ends on the box's edge
    EXPECT_THAT(litAreas(), ElementsAre(100));
    tap(placeOf(103));
    EXPECT_THAT(litAreas(), ElementsAre(103));
    EXPECT_TRUE(showsStars("17/", "30"));
    // Selecting stores nothing: the key still holds 100 here and changes to 103 only once the area
    // is entered.
    EXPECT_EQ(storedInt("map_1"), 100);

    tap(placeOf(103));
    // The sounds expected below are those of the two taps on 103, and a further one would show
    // that this tap was heard.
    tap(placeOf(100));  // too late
    stepUntilScene(SCENE_LEVEL);
    EXPECT_THAT(takeSounds(), ElementsAre(sounds::kPass, sounds::kConfirm));
    EXPECT_EQ(storedInt("map_1"), 103);
    stepUntil(byFrame("level_bg103.png"));
}

TEST_F(Map, TheSecondPageIsReachedByArrowOrSwipeAndIsRemembered) {
    unlock(200);
    open(SCENE_MAP, {100});
    tap(byTag(TAG_MAP_NEXT));
    stepSeconds(0.4F);
    tap(byTag(TAG_MAP_PREV));
    stepSeconds(0.4F);
    EXPECT_EQ(page(), 0);

    drag({639, 300}, {-40, 300});  // the whole way, which leaves nothing to scroll
    stepSeconds(2);
    EXPECT_TRUE(shows(byTag(TAG_MAP_PREV)) && !shows(byTag(TAG_MAP_NEXT)));
    EXPECT_EQ(placeOf(200), Vec2(550, 520));

    // One tap enters here, where area 103 needed two.
    tap(placeOf(200));
    stepUntilScene(SCENE_LEVEL);
    open(SCENE_MAP, {100});
    EXPECT_EQ(page(), 1);
    // Each of the two pages has its own lit area, so 100 stays lit beside 200.
    EXPECT_THAT(litAreas(), ElementsAre(100, 200));
}

TEST_F(Map, StoredValuesThatNameNoAreaFallBackToTheFirst) {
    store().setInt("map_1", 205);
    store().setInt(keys::kMapPage, 300);
    open(SCENE_MAP, {100});
    EXPECT_EQ(page(), 0);
    // Nothing is lit, yet the single tap below enters area 100, so the selection itself has fallen
    // back to the first.
    EXPECT_THAT(litAreas(), IsEmpty());
    tap(placeOf(100));
    stepUntilScene(SCENE_LEVEL);
}

TEST_F(Map, TheNewAreaNoticeHoldsTheBackKey) {
    store().setBool(keys::kAreaJustOpened, true);
    open(SCENE_MAP, {100});
    // The first press must leave the notice open; only after it is closed does the key lead to the
    // main screen.
    pressBack();
    EXPECT_TRUE(showsText("open_map"));
    closeMessage();
    pressBack();
    EXPECT_EQ(sceneId(), SCENE_MAIN);
}

TEST_F(Map, TheGuideToTheHeroScreenHoldsEveryOtherWay) {
    store().setBool(keys::kIsSecond, true);
    open(SCENE_MAP, {100});
    EXPECT_TRUE(showsText("second_1"));
    tap(placeOf(100));
    tap(byTag(TAG_MAP_BACK));
    pressBack();
    // Gives a scene change that one of the three attempts might have started the time to show.
    stepSeconds(1);
    EXPECT_EQ(sceneId(), SCENE_MAP);
}

TEST_F(Map, NamesThatTheTextsLackAreEmpty) {
    // The names are split at the comma: area 100 gets "Here" and 101 gets "There", while area 200
    // and dungeon 2 find none and stay empty.
    replaceContent("Language/language_en.plist",
                   tableOf({{"map_name", "Here,There"}, {"fuben_name", "Cellar"}}));
    relaunch();
    expectFault("map_name holds no name");
    expectFault("fuben_name holds no name");
    expectFault("");  // every other text is gone as well
    EXPECT_EQ(areaName(101), "There");
    EXPECT_EQ(areaName(200), "");
    EXPECT_EQ(dungeonName(2), "");
    open(SCENE_MAP, {100});
    EXPECT_TRUE(shows(byText("Here")));
}

}  // namespace
