/*
 * Lays out the parts that both result screens share, from top to bottom: landscape, panel, title,
 * summary rows and buttons. addScenery comes first, since it loads the sheets and returns the
 * title that addSummary hangs its rows from. Each row is then placed from the one above, and the
 * returned coins row tells the subclass where the summary ends. Button presses come back through
 * doMenu with the button's tag.
 */
#include "Classes/results/ResultScreen.h"

#include <array>

#include "Classes/comm/CommFunc.h"
#include "Classes/comm/FightTables.h"
#include "Classes/comm/GameIds.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/ScreenFiles.h"
#include "Classes/comm/SoundManager.h"

using namespace engine;

namespace {

constexpr float kPanelHeight = 821;
// Lower than the panel's top at 821, so the panel overlaps the landscape's lower edge and no gap
// shows between them.
constexpr float kLandscapeBottom = 745;
constexpr float kLandscapeWidth = 480;
constexpr float kRowGap = 4;
constexpr TextStyle kValueStyle{40, colours::kAmber};
constexpr TextStyle kCaptionStyle{27, colours::kText, kDefaultFont};
/// The two lower buttons stand this far from the window's middle.
constexpr float kButtonInset = 50;
constexpr float kCaptionMargins = 28;

struct ButtonPlace {
    const char* captionKey;
    float side;    ///< -1 left, 0 centred, 1 right
    float height;  ///< in button heights
};

/// By tag.
constexpr std::array kButtons = {ButtonPlace{"result_upgrademagic", -1, 1},
                                 ButtonPlace{"result_strengthenarm", 1, 1},
                                 ButtonPlace{"xiayiguan", 0, 2.5f}};

}  // namespace

// Halfway between the landscape's bottom and the window's top: in a window 960 high, (745 + 960) /
// 2 = 852.5.
float ResultScreen::landscapeY() {
    return (kLandscapeBottom + windowSize().y) / 2;
}

void ResultScreen::loadPictures() {
    screens::loadSheetsOf(SCENE_FAIL);
}

Sprite* ResultScreen::addScenery(const Look& look) {
    // Must precede the sprites below, which are made from frame names in these sheets.
    loadPictures();
    SoundManager::sharedSoundManager()->playBgMusic(look.music, false);

    const float middle = windowCentre().x;
    Sprite* landscape =
        add(make<Sprite>(CommFunc::largePicture(fightBackgroundFile(fight_.iLevel))));
    landscape->setPosition({middle, landscapeY()});
    // One factor for both directions keeps the picture's proportions: a window 640 wide gives 640
    // / 480, about 1.33.
    landscape->setScale(width() / kLandscapeWidth);

    addPanel(*this, look.panelFrame, {200, 200, 240, 421}, {width(), kPanelHeight},
             {middle, kPanelHeight / 2});
    Sprite* title = addSprite(*this, look.titleFrame, {}, 0, TAG_FINISH_TITLE);
    // The title's centre lies one title height below the panel's top edge, which leaves half a
    // title height free above it.
    title->setPosition({middle + look.titleOffset, kPanelHeight - title->height()});
    return title;
}

ResultScreen::SummaryRow ResultScreen::addSummary(const Node& title, int blood, int experience,
                                                  int coins) {
    SummaryRow row = addRow("finish_scene_lianjishu", fight_.iMaxCombo, title.bounds().y);
    row = addRowBelow(row, "finish_scene_shenyuxue", blood);
    row = addRowBelow(row, "finish_scene_huiheshu", fight_.iRound);

    // The divider takes the place of a row.
    const float rowHeight = row.title->height();
    // With a row centred at 500 and 30 high, the divider lies at 470 and the next row's top at 470
    // - 15 - 4 = 451.
    const float dividerY = row.title->y() - rowHeight;
    addSprite(*this, "finish_scene_line.png", {windowCentre().x, dividerY});

    row = addRow("finish_scene_jingyanzhi", experience, dividerY - rowHeight / 2 - kRowGap);
    row = addRowBelow(row, "finish_scene_jinbi", coins);
    // Lets the amount of coins be found again by its tag after the row is built.
    row.value->setTag(TAG_FINISH_JINBI);
    return row;
}

ResultScreen::SummaryRow ResultScreen::addRowBelow(const SummaryRow& above, const char* titleName,
                                                   int value) {
    return addRow(titleName, value, above.title->bounds().y - kRowGap);
}

// `top` is the row's upper edge, while the positions set here are centres, hence the half height.
ResultScreen::SummaryRow ResultScreen::addRow(const char* titleName, int value, float top) {
    Sprite* title = addSprite(*this, CommFunc::getLocalPngName(titleName), {});
    title->setPosition({width() / 4 + title->width() / 3, top - title->height() / 2});
    Label* label =
        addLabel(*this, std::to_string(value), kValueStyle, {width() * 2 / 3, title->y()});
    // Anchored at its left edge, so the values line up there and longer numbers grow to the right,
    // up to the window's edge.
    label->setAnchor({0, 0.5f});
    shrinkToWidth(*label, width() - label->x());
    return {title, label};
}

float ResultScreen::summaryBottom(const SummaryRow& coins) {
    return coins.title->y() - 3 * coins.title->height();
}

SpriteItem* ResultScreen::addButton(int tag, bool shown) {
    // The first button creates the menu and later ones join it.
    if (!menu_) {
        menu_ = add(make<Menu>());
    }
    // The tag is also the index into kButtons, so only 0 to 2 are valid, and a new button needs an
    // entry at its own tag.
    const ButtonPlace& place = kButtons[tag];
    SpriteItem* item = addItem(*menu_, kButtonFrame, kButtonPressedFrame, {}, tag,
                               [this](MenuItem& pressed) { doMenu(pressed.tag()); });
    // The inset is measured to the button's near edge: one 200 wide is centred 100 + 50 = 150 from
    // the middle. A side of 0 cancels the whole offset.
    item->setPosition({windowCentre().x + place.side * (item->width() / 2 + kButtonInset),
                       place.height * item->height()});
    item->setVisible(shown);

    // The caption is a child of the screen and not of the button, so it needs the button's
    // position and has to be hidden separately. Showing a hidden button later means showing both.
    Label* caption = addLabel(*this, CommFunc::getLocalString(place.captionKey), kCaptionStyle,
                              item->position());
    shrinkToWidth(*caption, item->width() - kCaptionMargins);
    caption->setVisible(shown);
    return item;
}

void ResultScreen::developHero(int tag) {
    if (tag == TAG_FINISH_BTN_MAGIC) {
        GameManager::sharedGameManager()->runSceneWithID(SCENE_MAGIC, ZHUDONG_SCENE, true);
    } else {
        GameManager::sharedGameManager()->runSceneWithID(SCENE_HERO, true);
    }
}

void ResultScreen::returnToFightChoice() const {
    if (fight_.bFuben) {
        GameManager::sharedGameManager()->runSceneWithID(SCENE_FUBEN);
    } else {
        GameManager::sharedGameManager()->runSceneWithID(SCENE_LEVEL, fight_.iLevel);
    }
}

void ResultScreen::onExit() {
    SoundManager::sharedSoundManager()->playBgMusic(sounds::kTitleMusic, false);
}
