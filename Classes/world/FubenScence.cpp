/*
 * Runs the dungeon screen as a table of dungeons and a task page that share one window by sliding
 * sideways. A touch on an open dungeon stores its number, builds the page one window to the right
 * through intoScend() and moves both to the left; closeTasks() moves them back and drops the page.
 * Menu presses go through doMenu(), which sends a task to kouChu(), where the run is paid for
 * before the fight scene starts. `taskPage_` tells the two states apart and, while set, blocks a
 * second opening.
 */
#include "Classes/world/FubenScence.h"

#include <fmt/core.h>

#include <array>
#include <vector>

#include "Classes/battle/rules/FightSetup.h"
#include "Classes/comm/ButtonLayer.h"
#include "Classes/comm/CommFunc.h"
#include "Classes/comm/CurrencyBar.h"
#include "Classes/comm/FightTables.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/JavaPart.h"
#include "Classes/comm/NoMoneyLayer.h"
#include "Classes/comm/ScreenFiles.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/TextFormat.h"
#include "Classes/world/Areas.h"
#include "Classes/world/DungeonRuns.h"
#include "engine/Assets.h"

using namespace engine;

namespace {

constexpr int kTopMenuZ = 3;
constexpr int kPageZ = 10;
constexpr int kLockedMessageZ = 10;
constexpr int kShortMessageZ = 20;

constexpr Rect kHeaderCentre{0, 0, 648, 148};
constexpr float kHeaderBelowTop = 97;
constexpr float kTableBottom = 150;
constexpr float kTableBelowTop = 180;

// Exceeds the row picture's 121 by 24, which is the gap between rows.
constexpr float kCellHeight = 145;
constexpr float kRowHeight = 121;
constexpr float kRowBannerHeight = 106;
constexpr Rect kRowCentre{372, 38, 200, 40};
constexpr Vec2 kBannerInset{10, 8};
/// A row's texts stand to the right of this.
constexpr float kBannerRight = 352;
constexpr float kNameBelowTop = 40;
constexpr float kNeedBelowName = 35;

constexpr float kTaskHeight = 171;
constexpr float kTaskBannerHeight = 156;
constexpr float kTaskPitch = 200;
constexpr Rect kTaskCentre{375, 28, 200, 100};
constexpr Vec2 kTaskTextBox{240, 120};
constexpr std::array<const char*, dungeons::kTaskCount> kTaskTexts = {
    "task_huge_coin", "task_huge_exp", "task_huge_coinexp"};

constexpr Colour kNeedMet{0, 151, 80};
constexpr Colour kNeedUnmet{230, 0, 18};
constexpr Colour kPriceColour{0, 120, 80};

/// Of the table, its rows and the tasks.
float cardWidth() {
    // A window 640 wide gives 596.
    return 0.93125F * windowSize().x;
}

/// These move a node by one window: -1 to the left, 1 to the right.
Action slideOut(float direction) {
    return moveBy(0.3F, {direction * windowSize().x, 0});
}

Action bounceIn(float direction) {
    return moveBy(0.8F, {direction * windowSize().x, 0}, bounceOut);
}

void addRowPicture(Node& cell, std::string_view frame, float height, Vec2 corner) {
    addPanel(cell, frame, kRowCentre, {cardWidth(), height}, corner)->setAnchor({0, 0});
}

Label* addTerms(Node& page, int dungeon, int task) {
    // Tests the free runs first, as payForRun() does, so the page states the terms that a press
    // will apply.
    if (const int runs = dungeons::freeRuns(dungeon, task); runs > 0) {
        return addLabel(page, formatText(CommFunc::getLocalString("task_left_time"), runs),
                        {26, colours::kAmber}, {}, kPageZ);
    }
    const int price = dungeons::runPrice(dungeon, task);
    return addLabel(page, formatText(CommFunc::getLocalString("cost_diamond"), price),
                    {26, kPriceColour}, {}, kPageZ);
}

}  // namespace

Ref<Scene> FubenScence::scene() {
    // Purging comes before the layer exists, and so before lodingRES() loads the sheets it needs.
    assets().purge();
    return sceneOf(make<FubenScence>());
}

void FubenScence::onExit() {
    // On the way to a fight the monsters read ahead are kept, since the fight is what they were
    // read for; for another screen they are forgotten.
    if (GameManager::sharedGameManager()->getCurrentScene() != SCENE_GAME) {
        monstersAhead_.forget();
    }
}

void FubenScence::onBackKey() {
    GameManager::sharedGameManager()->runSceneWithID(SCENE_MAP, kFirstArea);
}

void FubenScence::lodingRES() {
    screens::loadSheetsOf(SCENE_FUBEN);
    addHubBackground(*this);
    CurrencyBar(*this, *add(make<Menu>(), kTopMenuZ), menuHandler());

    const Node* header =
        addPanel(*this, "bg_fubenscence_head.png", kHeaderCentre, {width(), kHeaderCentre.height},
                 {width() / 2, height() - kHeaderBelowTop}, 0, TAG_FUBEN_HEAD);
    Label* title = addLabel(*this, CommFunc::getLocalString("scene_task"), {25, colours::kGold});
    title->setPosition(header->position() - Vec2(0, 1.5F * title->height()));

    add(make<ButtonLayer>(TAG_TAB_TASK), ButtonLayer::kZ, ButtonLayer::kTag);
    // TableSource is a private base, so the conversion has to happen here, inside the class, and
    // not within `make`.
    TableSource& rows = *this;
    table_ =
        add(make<TableView>(rows, Vec2(cardWidth(), height() - kTableBottom - kTableBelowTop)));
    table_->setPosition({(width() - cardWidth()) / 2, kTableBottom});
}

int FubenScence::cellCount() const {
    return dungeons::kCount;
}

Vec2 FubenScence::cellSize() const {
    return {cardWidth(), kCellHeight};
}

void FubenScence::buildCell(TableCell& cell) {
    // Cells count from 0 and dungeons from 1: cell 2 is dungeon 3, needs level 15 and shows
    // fuben_item_bg_2.png.
    const int dungeon = cell.index() + 1;
    const bool open = dungeons::isOpen(dungeon);
    const Vec2 nameAt{(kBannerRight + cardWidth()) / 2, kRowHeight - kNameBelowTop};

    addRowPicture(cell, "fuben_bg.png", kRowHeight, {0, 0});
    addLabel(cell, dungeonName(dungeon), {25}, nameAt);
    addRowPicture(cell, fmt::format("fuben_item_bg_{}.png", cell.index()), kRowBannerHeight,
                  kBannerInset);
    if (!open) {
        // Added after the banner at the same size and corner, so the lock covers it.
        addRowPicture(cell, "fuben_lock.png", kRowBannerHeight, kBannerInset);
    }
    addLabel(
        cell,
        fmt::format("{}:{}", CommFunc::getLocalString("task_needlv"), dungeons::levelOf(dungeon)),
        {28, open ? kNeedMet : kNeedUnmet}, nameAt - Vec2(0, kNeedBelowName));
}

void FubenScence::cellTouched(TableCell& cell, Vec2 /*point*/) {
    playEffect(sounds::kButton);
    const int dungeon = cell.index() + 1;
    if (!dungeons::isOpen(dungeon)) {
        add(make<NoMoneyLayer>(CommFunc::getLocalString("open_task_deny"), MSG_TASK_LOCKED),
            kLockedMessageZ);
    } else if (!taskPage_) {
        // Set before intoScend(), which reads it for the level and the terms.
        dungeon_ = dungeon;
        intoScend();
        // Both move by one window, so the table leaves as the page, built to the right, arrives.
        table_->run(slideOut(-1));
        taskPage_->run(bounceIn(-1));
    }
}

void FubenScence::intoScend() {
    taskPage_ = add(make<Layer>(), kPageZ, TAG_FUBEN_TASKS);
    taskMenu_ = taskPage_->add(make<Menu>(), kPageZ);
    SpriteItem* back = addBackItem(*taskMenu_, menuHandler());
    back->setPosition({width() + back->width() / 2, child(TAG_FUBEN_HEAD)->bounds().y});
    const int level = dungeons::levelOf(dungeon_);
    std::vector<int> groups;
    for (int task = 0; task < dungeons::kTaskCount; ++task) {
        addTask(task);
        const auto row = readFightRow(true, level, task);
        // A missing row or one that yields no fight is skipped; its card is shown all the same.
        const auto fight = row ? dungeonFight(*row, level) : std::nullopt;
        if (fight) {
            groups.push_back(fight->monster.spId);
        }
    }
    monstersAhead_.read(*this, groups, 0);
}

void FubenScence::addTask(int task) {
    // The cards stand half a window beyond the right edge, so the slide of one window centres
    // them. Task 0 lies 200 below the header's centre, task 2 lies 600 below it.
    const Vec2 centre{1.5F * width(), child(TAG_FUBEN_HEAD)->y() - kTaskPitch * (task + 1)};
    auto card = make<Scale9Sprite>("bg_fubenscence.png", kTaskCentre);
    card->setSize({cardWidth(), kTaskHeight});
    taskMenu_->add(make<SpriteItem>(card, nullptr, menuHandler()), 0, TAG_FUBEN_TASK + task)
        ->setPosition(centre);

    Label* text = addLabel(*taskPage_, CommFunc::getLocalString(kTaskTexts.at(task)), {25},
                           centre + Vec2(cardWidth() / 4 + 20, 50), kPageZ);
    text->setBox(kTaskTextBox);
    text->setAnchor({0.5F, 1});
    addPanel(*taskPage_, fmt::format("fuben_bg_inside_{}.png", task), kTaskCentre,
             {cardWidth(), kTaskBannerHeight}, centre + Vec2(kBannerInset.x, 0), kPageZ + 1);
    addTerms(*taskPage_, dungeon_, task)
        ->setPosition(text->position() - Vec2(0, text->height() * 2 / 3));
}

void FubenScence::closeTasks() {
    // The slides are relative, so a second press would push the table out of the window.
    taskMenu_->setEnabled(false);
    table_->run(bounceIn(1));
    // The action copies the pointer because the member is cleared before the slide ends.
    taskPage_->run(sequence(slideOut(1), call([page = taskPage_] { backEnd(*page); })));
    // From here cellTouched() takes a new choice again, even while the old page is still sliding
    // out.
    taskPage_ = nullptr;
    taskMenu_ = nullptr;
    monstersAhead_.forget();
}

MenuItem::Handler FubenScence::menuHandler() {
    return [this](MenuItem& item) { doMenu(item); };
}

void FubenScence::doMenu(MenuItem& item) {
    switch (item.tag()) {
        case TAG_ADD_COIN:
        case TAG_ADD_DIAMOND:
            playEffect(sounds::kButton);
            javaPart::getFreeCoin();
            break;
        case TAG_BACK: closeTasks(); break;
        // Any tag without a case is read as a task, 60 to 62 giving 0 to 2, so a new menu item
        // needs a case of its own.
        default:
            playEffect(sounds::kPass);
            kouChu(item.tag() - TAG_FUBEN_TASK);
            break;
    }
}

void FubenScence::kouChu(int task) {
    if (director().isSwitchingScene()) {
        return;  // a second tap within one frame would pay twice for one fight
    }
    if (dungeons::payForRun(dungeon_, task)) {
        // A dungeon's level serves as the fight's area and the task as its entry: dungeon 3 with
        // task 1 gives 15 and 1.
        GameManager::sharedGameManager()->runSceneWithID(
            SCENE_GAME, true, dungeons::levelOf(dungeon_), task, DIFF_EASY);
    } else {
        // Nothing was taken, so the page stays open for another try.
        add(make<NoMoneyLayer>(CommFunc::getLocalString("tip_diamonds_short"), MSG_FREE_COIN, true),
            kShortMessageZ);
    }
}
