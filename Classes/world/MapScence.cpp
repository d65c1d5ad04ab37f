/*
 * Builds the two map pages side by side in one scroll container and turns taps into selections and
 * entries. onEnter fills pages_ through buildPage, then adds the arrows and returns to the stored
 * page. A touch is remembered in pressed_ when it begins and judged when it ends: an unselected
 * area goes to select, the selected one to enterArea, which stores the choice and plays a zoom.
 * When that ends, removeSp opens the level screen for areaToEnter_. Pages count from 0 here, while
 * areaPage counts from 1.
 */
#include "Classes/world/MapScence.h"

#include <fmt/core.h>

#include <algorithm>

#include "Classes/comm/ButtonLayer.h"
#include "Classes/comm/CommFunc.h"
#include "Classes/comm/CurrencyBar.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/GuideOverlay.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/NoMoneyLayer.h"
#include "Classes/comm/ScreenFiles.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/world/LevelRecords.h"
#include "Classes/world/Pages.h"
#include "engine/Assets.h"

using namespace engine;

namespace {

constexpr int kMenuZ = 10;
constexpr int kMessageZ = 100;
constexpr int kNameZ = 1;

constexpr float kBarHeight = 150;
constexpr float kGroundRise = 60;
constexpr float kNameScale = 1.6F;
constexpr float kNameRise = 30;
constexpr float kLockDrop = 20;
constexpr float kStarGap = 6;

constexpr float kZoomSeconds = 0.4F;
constexpr float kZoomFactor = 4;
constexpr std::array<int, kMapPageCount> kZoomOpacity = {60, 80};

constexpr float kGuideTextY = 250;
constexpr float kGuideTextWidth = 600;
constexpr float kTabY = 60;

int firstAreaOf(int page) {
    return areasOfPage(page).front().tag;
}

// The pages share one coordinate space: with a window 720 wide, page 1 spans x from 720 to 1440.
float pageLeft(int page) {
    return windowSize().x * static_cast<float>(page);
}

bool isLocked(int areaTag) {
    return isFlagSet(keys::areaLocked(areaTag));
}

bool isGuiding() {
    return isFlagSet(keys::kIsSecond);
}

bool isNoticePending() {
    return isFlagSet(keys::kAreaJustOpened);
}

}  // namespace

Ref<Scene> MapScence::scene(int areaTag) {
    assets().purge();
    return sceneOf(make<MapScence>(areaTag));
}

void MapScence::onEnter() {
    screens::loadSheetsOf(SCENE_MAP);
    listenToBackKey();
    addHubBackground(*this);

    Menu* menu = add(make<Menu>(), kMenuZ);
    addBackItem(*menu, [this](MenuItem& item) { doMenu(item); })->setTag(TAG_MAP_BACK);
    add(make<ButtonLayer>(TAG_TAB_MAP), ButtonLayer::kZ, ButtonLayer::kTag);

    view_ = addPagedView(*this, kMapPageCount, [this] { showArrows(); });
    initMap1();
    initMap2();
    // showArrows uses both arrows, so they must exist before the view can report a turn.
    addArrows(*menu);
    // The store holds an area tag instead of a page number, and areaPage turns it into 1 or 2.
    if (areaPage(UserDefault::getIntCfgByKey(keys::kMapPage, kFirstArea)) == 2) {
        turnToPage(*view_, 1, 0);
    }
    showArrows();

    if (isGuiding()) {
        addGuide();
    }
    if (isNoticePending()) {
        add(make<NoMoneyLayer>(CommFunc::getLocalString("open_map"), MSG_MAP_OPENED), kMessageZ);
    }
    // Last, so as to be asked before the scroll view and the bottom bar.
    listenToTouches(0, TouchClaim::Share);
}

void MapScence::initMap1() {
    // Has to come before buildPage, which reads the lock to decide whether to draw the padlock.
    UserDefault::saveBoolCf(keys::areaLocked(kFirstArea), false);
    const float areaHeight = make<Sprite>(areaFrame(kFirstArea))->height();
    buildPage(0, windowCentre() + Vec2(0, areaHeight * 5 / 6) * CommFunc::getBackgroundMapScale());
}

void MapScence::initMap2() {
    constexpr Vec2 kFromCentre{230, 40};
    buildPage(
        1, windowCentre() + Vec2(pageLeft(1), 0) + kFromCentre * CommFunc::getBackgroundMapScale());
    // A new save has this area selected from the start.
    if (isLocked(kFirstAreaOfPage2)) {
        // Only the highlight goes: the page's selection is untouched, so the panel still has a
        // name and stars to show.
        pages_[1].areas.front()->setVisible(false);
    }
}

void MapScence::buildPage(int page, Vec2 firstArea) {
    const Vec2 centre = windowCentre() + Vec2(pageLeft(page), 0);
    Sprite* land =
        ground().add(make<Sprite>(CommFunc::largePicture(fmt::format("bg_map{}.png", page + 1))));
    land->setPosition(centre + Vec2(0, kGroundRise));
    land->setScale(CommFunc::getBackgroundMapScale1());
    Sprite* heading = addSprite(ground(), fmt::format("img_map_head{}.png", page + 1), {});
    heading->setPosition({centre.x, height() - heading->height() / 2});

    const float scale = CommFunc::getBackgroundMapScale();
    const int storedSelection = UserDefault::getIntCfgByKey(keys::kSelectedArea.at(page));
    // Stands unless the loop finds the stored tag on this page. Without a match the first area
    // counts as selected while its highlight stays hidden.
    pages_.at(page).selected = firstAreaOf(page);
    for (const MapArea& entry : areasOfPage(page)) {
        MapSprite* area = ground().add(
            MapSprite::createMapSprite(areaFrame(entry.tag), entry.touchReach, entry.tag));
        area->setScale(scale);
        area->setPosition(firstArea + entry.offset * scale);
        pages_.at(page).areas.push_back(area);
        if (entry.tag == storedSelection) {
            pages_.at(page).selected = entry.tag;
            area->setVisible(true);
        }
        addAreaName(*area, page);
        initLock(keys::areaLocked(entry.tag), *area);
    }
    addInformation(page);
}

void MapScence::addAreaName(const MapSprite& area, int page) {
    const float scale = CommFunc::getBackgroundMapScale();
    // Names lie over their neighbours' highlights, except the first, which keeps to its own area.
    const int z = area.tag() == kFirstArea ? 0 : kNameZ;
    auto* name = ground().add(make<BitmapLabel>(areaName(area.tag()), "font_map_name.fnt"), z);
    name->setScale(kNameScale * scale);
    // A long name near the edge moves inward, so that it stays on its page.
    const float margin = std::min(name->bounds().width, width()) / 2;
    name->setPosition({std::clamp(area.x(), pageLeft(page) + margin, pageLeft(page + 1) - margin),
                       area.y() + kNameRise * scale});
}

void MapScence::initLock(keys::BoolKey lockKey, const MapSprite& area) {
    if (isFlagSet(lockKey)) {
        addSprite(ground(), "map_lock.png",
                  area.position() - Vec2(0, kLockDrop * CommFunc::getBackgroundMapScale()));
    }
}

void MapScence::addInformation(int page) {
    const Rect panel = addInformationPanel(ground(), {pageLeft(page + 1), kBarHeight});
    Label* name = addLabel(ground(), "", {25, colours::kGold}, {panel.x, panel.centre().y});
    name->setAnchor({0, 0.5F});
    pages_.at(page).name = name;
    // Built only now, because ground() needs view_, which does not exist yet when the Page is
    // constructed.
    pages_.at(page).stars.emplace(ground());
    showInformation(page);
}

void MapScence::showInformation(int page) {
    Page& shown = pages_.at(page);
    // If a fight gave 3 stars, an area of 8 fights would have a maximum of 24, and a stored 30
    // would be shown as 24.
    const int maximum = kStarsPerFight * areasOfPage(page).at(areaIndex(shown.selected)).fightCount;
    const int collected = UserDefault::getIntCfgByKey(keys::areaStars(shown.selected));
    shown.name->setText(areaName(shown.selected));
    shown.stars->show(std::clamp(collected, 0, maximum), maximum,
                      {shown.name->bounds().right() + kStarGap, shown.name->y()});
}

void MapScence::addArrows(Menu& menu) {
    constexpr const char* kArrow = "mapscene_jiantou.png";
    const auto press = [this](MenuItem& item) { doMenu(item); };
    previous_ = addItem(menu, kArrow, kArrow, {}, TAG_MAP_PREV, press);
    previous_->setPosition({previous_->width() / 2, height() / 2});
    previous_->setMirrored(true);
    next_ = addItem(menu, kArrow, kArrow, {}, TAG_MAP_NEXT, press);
    next_->setPosition({width() - next_->width() / 2, height() / 2});
}

void MapScence::showArrows() {
    previous_->setVisible(currentPage() == 1);
    next_->setVisible(currentPage() == 0);
}

void MapScence::addGuide() {
    loadSheets({"btn_list.plist"});
    const Vec2 middleTab{width() / 2, kTabY};
    guide::addTextBox(
        *this, "second_1", kGuideTextY, [this](MenuItem&) { guide::remove(*this); },
        kGuideTextWidth);
    guide::showMask(*this, "btn_scene_hero2.png", middleTab);
    guide::addHand(*this, middleTab);
}

void MapScence::doMenu(MenuItem& item) {
    if (item.tag() != TAG_MAP_BACK) {
        turnTo(item.tag() == TAG_MAP_NEXT ? 1 : 0);
    } else if (!isGuiding()) {
        playEffect(sounds::kButton);
        GameManager::sharedGameManager()->runSceneWithID(SCENE_MAIN);
    }
}

void MapScence::turnTo(int page) {
    if (page != currentPage()) {
        playEffect(sounds::kButton);
        turnToPage(*view_, page, kPageTurnSeconds);
    }
}

void MapScence::onBackKey() {
    // False when absent, unlike the buttons: a guide that the save lacks never holds the back key.
    if (!UserDefault::getBoolCfgByKey(keys::kIsSecond, false) &&
        !UserDefault::getBoolCfgByKey(keys::kIsThird, false) && !isNoticePending()) {
        GameManager::sharedGameManager()->runSceneWithID(SCENE_MAIN);
    }
}

bool MapScence::onTouchBegan(const Touch& touch) {
    // Touches lower than 150 are left to the bottom bar; one at exactly 150 counts as on the map.
    if (isGuiding() || touch.point.y < kBarHeight || entering_) {
        return false;
    }
    const auto& areas = pages_.at(currentPage()).areas;
    // The first match in tag order wins where boxes overlap, and a locked area lets the search go
    // on to the next.
    const auto hit = std::ranges::find_if(areas, [&](const MapSprite* area) {
        return area->isInside(touch.point, currentPage()) && !isLocked(area->tag());
    });
    // Null wipes the press of an earlier touch, so a tap that starts on bare ground cannot act on
    // it.
    pressed_ = hit == areas.end() ? nullptr : *hit;
    return true;
}

void MapScence::onTouchEnded(const Touch& touch) {
    const int page = currentPage();
    // The page may have turned under the finger.
    if (!pressed_ || areaPage(pressed_->tag()) != page + 1 ||
        !pressed_->isInside(touch.point, page)) {
        return;
    }
    // A selection read from the store counts too, so such an area is entered by its first tap.
    if (pressed_->tag() == pages_.at(page).selected) {
        enterArea(*pressed_, page);
    } else {
        select(*pressed_, page);
    }
}

void MapScence::select(MapSprite& area, int page) {
    Page& shown = pages_.at(page);
    // The old highlight must go before selected changes, since selected is what finds it. The new
    // choice is not stored here: leaving the map without entering an area keeps the earlier one.
    shown.areas.at(areaIndex(shown.selected))->setVisible(false);
    shown.selected = areaToEnter_ = area.tag();
    area.setVisible(true);
    showInformation(page);
    playEffect(sounds::kPass);
}

void MapScence::enterArea(const MapSprite& area, int page) {
    areaToEnter_ = area.tag();
    UserDefault::saveIntCf(keys::kSelectedArea.at(page), area.tag());
    // Stores the page as the tag of its first area, the form onEnter reads back.
    UserDefault::saveIntCf(keys::kMapPage, firstAreaOf(page));

    // The zoom is a separate sprite laid over the area, so the area's own highlight keeps its size
    // and opacity.
    Sprite* zoom = addSprite(ground(), areaFrame(area.tag()), area.position());
    zoom->setOpacity(kZoomOpacity.at(page));
    zoom->run(
        sequence(scaleBy(kZoomSeconds, kZoomFactor), call([this, zoom] { removeSp(*zoom); })));
    playEffect(sounds::kConfirm);
    // Refuses new touches during the zoom; another tap could otherwise start a second zoom and a
    // second scene change.
    entering_ = true;
}

void MapScence::removeSp(Node& zoom) const {
    zoom.remove();
    GameManager::sharedGameManager()->runSceneWithID(SCENE_LEVEL, areaToEnter_);
}
