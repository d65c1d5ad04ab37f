/*
 * Checks that texts fit their places in English, Chinese and Japanese. The fixture's constructor
 * relaunches the game in the language given as the parameter, so each test starts afresh once per
 * language. The tests open screens or add layers to the current one, then measure the labels.
 */
#include "Classes/comm/GuideOverlay.h"
#include "Classes/world/AboutLayer.h"
#include "Classes/world/AboutScrollLayer.h"
#include "Classes/world/Areas.h"
#include "Classes/world/EverydayPrize.h"
#include "Classes/world/LevelScence.h"
#include "engine/widgets/TableView.h"
#include "tests/Classes/world/WorldTest.h"

namespace {

class InEachLanguage : public WorldTest, public testing::WithParamInterface<const char*> {
protected:
    InEachLanguage() { relaunchIn(GetParam()); }
};

TEST_P(InEachLanguage, TheTextsOfTheScreensFit) {
    step();
    addToScreen(engine::make<EverydayPrize>());
    expectTextsFit();
    addToScreen(engine::make<AboutLayer>());
    // The version label is found by a part of its text. The cast to a reference throws if the node
    // is no `Label`, so a wrong match cannot pass unnoticed.
    EXPECT_FALSE(dynamic_cast<engine::Label&>(find(byTextPart("1.0"))).isClipped());
    open(SCENE_HELP);
    expectTextsFit();

    store().setInt(keys::kHeroLevel, kMaxHeroLevel);
    open(SCENE_FUBEN);
    expectTextsFit();
    tap(byText(dungeonName(1)));
    stepSeconds(1);
    find<engine::TableView>().setVisible(false);  // it waits outside the window
    expectTextsFit();

    open(SCENE_LEVEL, {102});
    waitForLoading();
    // One text box is put up and then given each guide text in turn, which spares playing through
    // the guides.
    guide::addTextBox(find<LevelScence>(), "third_0", guide::kTextBoxY, {}, 570);
    for (const char* key :
         {"helphuifu_0", "helphuifu_1", "helphuifu_2", "helphuifu_3", "helpbaoxiang_0",
          "helpbaoxiang_1", "helpbaoxiang_2", "helpzhuangbei_0", "helpzhuangbei_1",
          "helpzhuangbei_2", "helpkuangnu_3", "second_0", "second_1", "third_0"}) {
        guide::setText(find<LevelScence>(), key);
        expectTextsFit();
    }
}

TEST_P(InEachLanguage, EveryLineOfTheCreditsFitsTheWidthOfTheScreen) {
    step();
    addToScreen(engine::make<AboutScrollLayer>());
    int lines = 0;
    for (const auto& node : find<AboutScrollLayer>().children()) {
        if (const auto* line = dynamic_cast<const engine::TextNode*>(node.get())) {
            const engine::Rect box = line->windowBounds();
            EXPECT_FALSE(line->isClipped()) << line->text();
            EXPECT_TRUE(box.x >= 0 && box.right() <= 640) << line->text();
            ++lines;
        }
    }
    // Without this count the test would pass if the layer had no text nodes at all.
    EXPECT_GT(lines, 20);
}

TEST_P(InEachLanguage, EveryAreaNameFitsTheMapsPanelBesideItsStars) {
    // Each visit to the map checks one area per page, so the areas with the same index are
    // selected together.
    for (int index = 0; index < kAreasPerPage; ++index) {
        for (int page = 0; page < kMapPageCount; ++page) {
            const int area = areasOfPage(page).at(index).tag;
            store().setInt(keys::kSelectedArea.at(page), area);
            store().setInt(keys::areaStars(area), 12);
        }
        open(SCENE_MAP, {100});
        const auto panels = findAll(byFrame("map_information_bg.png"));
        for (int page = 0; page < kMapPageCount; ++page) {
            const MapArea& area = areasOfPage(page).at(index);
            // An area has at most three stars per fight. Two pages can show the same maximum, so
            // the first match is taken for page 0 and the last one for the other page.
            const auto maxima = findAll(byText(std::to_string(3 * area.fightCount)));
            const engine::Node* maximum = page == 0 ? maxima.front() : maxima.back();
            EXPECT_LT(maximum->bounds().right(), panels.at(page)->bounds().right() - 4)
                << areaName(area.tag);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(World, InEachLanguage, testing::Values("en", "zh", "ja"));

}  // namespace
