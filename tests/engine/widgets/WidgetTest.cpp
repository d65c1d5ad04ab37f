/*
 * Sends taps and drags to menus, tables and paged views, then checks what they report and where
 * they come to rest. The fixture doubles as the table's data source, so cell callbacks and menu
 * actions write into one list, whose order shows who got a touch first. Scrolling goes on after
 * the finger has lifted, so tests step through frames before reading an offset.
 */
#include "engine/widgets/Menu.h"
#include "engine/widgets/TableView.h"
#include "tests/engine/EngineTest.h"

#include <fmt/core.h>

using namespace engine;
using testing::ElementsAre;

namespace {

Ref<Node> box(Vec2 size) {
    auto node = make<Node>();
    node->setSize(size);
    return node;
}

// Twenty cells of 40 make a content 800 high behind a view of 100. Cell 0 is at the top while y
// grows upwards, so the view opens at offset -700, with cell 0 at 60 to 100 and cell 1 at 20 to
// 60.
class Widgets : public EngineTest, public TableSource {
protected:
    Ref<SpriteItem> item(const char* name) {
        return make<SpriteItem>(box({40, 40}), box({40, 40}),
                                [this, name](MenuItem&) { events.emplace_back(name); });
    }

    int cellCount() const override { return 20; }
    Vec2 cellSize() const override { return {100, 40}; }
    void buildCell(TableCell& /*cell*/) override {}
    void cellHighlighted(TableCell& cell, Vec2 /*point*/) override {
        events.push_back(fmt::format("on {}", cell.index()));
    }
    void cellUnhighlighted(TableCell& /*cell*/) override { events.emplace_back("off"); }
    void cellTouched(TableCell& cell, Vec2 point) override {
        events.push_back(fmt::format("touched {} at {} {}", cell.index(), point.x, point.y));
    }

    std::vector<std::string> take() { return std::exchange(events, {}); }

    /// A view of three pages, each as wide as the window, that notes the pages it turns to.
    ScrollView* threePages(std::vector<int>& reported) {
        ScrollView* view = scene->add(make<ScrollView>(Vec2{kSide, kSide}, Axis::Horizontal));
        view->setProof(true);
        view->setBouncing(false);
        view->setContainer(box({3 * kSide, kSide}));
        // The callback keeps a reference, so the caller's vector must last for as long as frames
        // are stepped.
        view->scrollViewProof = [&reported](int page) { reported.push_back(page); };
        return view;
    }

    std::vector<std::string> events;
};

/// A screen under the widgets, which notes the touches that reach it.
class Screen : public Layer {
public:
    explicit Screen(std::vector<std::string>& events) : events_(events) {}

private:
    bool onTouchBegan(const Touch& /*touch*/) override {
        events_.emplace_back("screen down");
        return true;
    }
    void onTouchEnded(const Touch& /*touch*/) override { events_.emplace_back("screen up"); }

    std::vector<std::string>& events_;
};

TEST_F(Widgets, AMenuSwallowsItsItemsTouchesAndAViewSharesTheRestWithTheScreen) {
    scene->add(make<Screen>(events))->listenToTouches(0);
    scene->add(make<TableView>(*this, Vec2{100, 100}))->setPosition({50, 50});
    Menu* menu = scene->add(make<Menu>());
    menu->setPosition({80, 80});
    menu->add(item("item"));

    tap({80, 80});
    EXPECT_THAT(take(), ElementsAre("item"));
    // Beside the item, the table answers first and shares the touch with the screen. The view
    // begins at (50, 50), so the tap is at (80, 30) in it, which is (80, 10) in cell 1.
    tap({130, 80});
    EXPECT_THAT(take(),
                ElementsAre("on 1", "screen down", "off", "touched 1 at 80 10", "screen up"));
    tap({300, 300});
    EXPECT_THAT(take(), ElementsAre("screen down", "screen up"));
}

TEST_F(Widgets, AMenuItemActsWhenTheFingerIsLiftedOnIt) {
    Menu* menu = scene->add(make<Menu>());
    menu->setPosition({100, 100});
    SpriteItem* left = menu->add(item("left"));
    SpriteItem* right = menu->add(item("right"));
    // Two items of 40 with a gap of 20 make a row of 100 around x 100, which puts their centres at
    // 70 and 130.
    menu->arrangeInRow(20);

    director.touchDown({70, 100});
    EXPECT_TRUE(left->pressedPicture()->isVisible());
    director.touchCancel();
    EXPECT_FALSE(left->pressedPicture()->isVisible());
    // Lifted away from the items, the finger sets nothing off.
    drag({70, 100}, {70, 10});
    EXPECT_THAT(take(), ElementsAre());

    tap({70, 100});
    // The item under the finger at the lift acts, even though the press began on the other one.
    drag({70, 100}, {130, 100});
    EXPECT_THAT(take(), ElementsAre("left", "right"));

    left->setVisible(false);
    right->setEnabled(false);
    tap({70, 100});
    tap({130, 100});
    EXPECT_THAT(take(), ElementsAre());
}

TEST_F(Widgets, AToggleMovesOnBeforeItReports) {
    std::vector<int> reported;
    const auto report = [&reported](MenuItem& toggle) {
        reported.push_back(static_cast<ToggleItem&>(toggle).selectedIndex());
    };
    scene->add(make<Menu>())
        ->add(make<ToggleItem>(std::vector<Ref<MenuItem>>{item("on"), item("off")}, report));
    tap({5, 5});
    tap({5, 5});
    // The callback reads the index after the move: the first tap goes from 0 to 1, the second
    // wraps round to 0.
    EXPECT_THAT(reported, ElementsAre(1, 0));
}

TEST_F(Widgets, ASwipeTurnsExactlyOnePage) {
    std::vector<int> reported;
    ScrollView* view = threePages(reported);

    // The swipes build on each other, and each row gives the page expected after it. The first
    // pulls against the start, -90 is too short to turn, and the second -150 is already at the
    // last page. Those three leave the page as it is and report nothing.
    const struct {
        float travel;
        int page;
    } swipes[] = {{150, 0}, {-90, 0}, {-150, 1}, {-190, 2}, {-150, 2}, {101, 1}};
    for (const auto [travel, page] : swipes) {
        drag({100, 50}, {100 + travel, 50});
        step(120);
        EXPECT_EQ(view->getiCurPosition(), page) << travel;
        EXPECT_EQ(view->offset().x, -kSide * page) << travel;
    }
    EXPECT_THAT(reported, ElementsAre(1, 2, 1));
}

TEST_F(Widgets, APageIsChosenOnlyOnceTheSwipeHasCoastedOut) {
    std::vector<int> reported;
    ScrollView* view = threePages(reported);

    // Let go at 15 points a frame, the content coasts past the next page to the content's end.
    drag({150, 50}, {0, 50});
    float farthest = 0;
    // Stops at the report, so the farthest offset belongs to the coasting alone. The content
    // reaches the third page, yet the page chosen is the second, one from where the swipe began,
    // and nine more frames bring it back there.
    for (int frame = 0; frame < 120 && reported.empty(); ++frame) {
        step();
        farthest = std::min(farthest, view->offset().x);
    }
    EXPECT_EQ(farthest, -2 * kSide);
    step(9);
    EXPECT_EQ(view->offset().x, -kSide);
    EXPECT_THAT(reported, ElementsAre(1));
}

TEST_F(Widgets, ATableTellsTapsFromScrolls) {
    TableView* table = scene->add(make<TableView>(*this, Vec2{100, 100}));
    table->setPosition({50, 50});
    tap({80, 80});
    EXPECT_THAT(take(), ElementsAre("on 1", "off", "touched 1 at 30 10"));

    // Begins on cell 2, whose highlight goes out once the finger scrolls, and no touch is
    // reported. The pull carries the content past its lower end and it returns to offset 0, where
    // cell 19 is at the bottom and cell 0, far out of view, no longer exists.
    drag({80, 60}, {80, 460});
    step(200);
    EXPECT_THAT(take(), ElementsAre("on 2", "off"));
    EXPECT_EQ(table->offset().y, 0) << "it bounces back to its end";
    EXPECT_EQ(table->cell(0), nullptr);
    tap({80, 55});
    EXPECT_THAT(take(), ElementsAre("on 19", "off", "touched 19 at 30 5"));
}

}  // namespace
