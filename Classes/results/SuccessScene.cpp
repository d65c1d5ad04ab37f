/*
 * Shows one table row for each achievement, the row's number doubling as the achievement's id. The
 * stored state of an achievement picks the button of its row, and the touch callbacks read that
 * state anew instead of keeping a copy, so only a reached reward reacts. A claim stores the taken
 * state, pays the coins and reloads the table.
 */
#include "Classes/results/SuccessScene.h"

#include "Classes/comm/Achievements.h"
#include "Classes/comm/CommFunc.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/ScreenFiles.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/SucItem.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/comm/Wallet.h"
#include "Classes/comm/Widgets.h"
#include "engine/Assets.h"

using namespace engine;

namespace {

constexpr float kRowHeight = 160;
constexpr float kHeaderHeight = 163;
constexpr float kHeaderBelowTop = 76;
constexpr int kHeaderZ = 9;
/// The table's upper edge lies under the header.
constexpr float kTableBelowTop = 125;
constexpr float kButtonMargin = 20;
constexpr float kCaptionMargins = 36;

constexpr const char* kClaimFrame = "success_btn_get1.png";
constexpr const char* kClaimPressedFrame = "success_btn_get2.png";

ACHIEVE_ID idOf(const TableCell& cell) {
    return static_cast<ACHIEVE_ID>(cell.index());
}

/// Empty for a stored state that is none of the three.
std::string buttonFrame(int state) {
    switch (state) {
        case ACHIEVE_RUNNING: return CommFunc::getLocalPngName("success_btn_doing");
        case ACHIEVE_REACHED: return kClaimFrame;
        case ACHIEVE_TAKEN: return CommFunc::getLocalPngName("success_btn_finish");
        default: return {};
    }
}

/// The row's button, while it has a reward to give.
Sprite* claimButton(const TableCell& cell) {
    // buildCell tags the button with the cell's own index, which is how it is found again here.
    return achievements::state(idOf(cell)) == ACHIEVE_REACHED ? cell.child<Sprite>(cell.index())
                                                              : nullptr;
}

bool isOnClaimButton(const TableCell& cell, Vec2 point) {
    const Sprite* button = claimButton(cell);
    return button && isInside(*button, point);
}

int countOthersReached() {
    int count = 0;
    for (int id = 0; id < ACHIEVE_ALL_OTHERS; ++id) {
        // A claimed achievement counts as well as one waiting to be claimed: 3 running, 5 reached
        // and 2 taken give 7.
        count += achievements::state(static_cast<ACHIEVE_ID>(id)) == ACHIEVE_RUNNING ? 0 : 1;
    }
    return count;
}

}  // namespace

Ref<Scene> SuccessScene::scene() {
    assets().purge();
    return sceneOf(make<SuccessScene>());
}

void SuccessScene::SuccessJinBi(int coins) {
    // The ids from the first to the last coin achievement must stay consecutive, as whatever lies
    // between them is credited too.
    for (int id = ACHIEVE_COINS_50000; id <= ACHIEVE_COINS_1000000; ++id) {
        achievements::add(static_cast<ACHIEVE_ID>(id), coins, nullptr);
    }
}

void SuccessScene::lodingRES() {
    screens::loadSheetsOf(SCENE_SUCCESS);
    addHubBackground(*this);
    addPanel(*this, CommFunc::getLocalPngName("success_shangkuang", 0), {0, 0, 640, 6},
             {width(), kHeaderHeight}, {windowCentre().x, height() - kHeaderBelowTop}, kHeaderZ);

    // Set before the table is made, so that the row of this achievement already shows the fresh
    // count.
    achievements::set(ACHIEVE_ALL_OTHERS, countOthersReached(), this);
    // TableSource is a private base, so the conversion has to happen here, inside the class, and
    // not within make.
    TableSource& rows = *this;
    table_ = add(make<TableView>(rows, Vec2(width(), height() - kTableBelowTop)));
}

void SuccessScene::onBackKey() {
    GameManager::sharedGameManager()->runSceneWithID(SCENE_MAIN);
}

int SuccessScene::cellCount() const {
    return kAchievementCount;
}

Vec2 SuccessScene::cellSize() const {
    return {achievementCardSize().x, kRowHeight};
}

void SuccessScene::buildCell(TableCell& cell) {
    const float y = achievementCardSize().y / 2;
    addAchievementCard(cell, idOf(cell), achievements::progress(idOf(cell)), y);

    const int state = achievements::state(idOf(cell));
    const std::string frame = buttonFrame(state);
    // A row with an unknown state keeps its card and merely goes without a button.
    if (frame.empty()) {
        return;
    }
    Sprite* button = addSprite(cell, frame, {}, 0, cell.index());
    button->setPosition({width() - kButtonMargin - button->width() / 2, y});
    if (state == ACHIEVE_REACHED) {
        Label* caption = addLabel(*button, CommFunc::getLocalString("achieve_gain"), {35},
                                  button->size() / 2.0f, 0, TAG_ACHIEVE_GAIN);
        shrinkToWidth(*caption, button->width() - kCaptionMargins);
    }
}

void SuccessScene::cellHighlighted(TableCell& cell, Vec2 point) {
    if (isOnClaimButton(cell, point)) {
        claimButton(cell)->setFrame(kClaimPressedFrame);
    }
}

void SuccessScene::cellUnhighlighted(TableCell& cell) {
    // Once a claim is stored the state is no longer reached, so no button is found and the claim
    // picture cannot replace the finished one.
    if (Sprite* button = claimButton(cell)) {
        button->setFrame(kClaimFrame);
    }
}

void SuccessScene::cellTouched(TableCell& cell, Vec2 point) {
    if (!isOnClaimButton(cell, point)) {
        return;
    }
    // Lives to the end of the method, so the taken state and the coins are saved together and
    // neither is kept without the other.
    const UserDefault::Transaction oneSave;
    // From here on claimButton gives null for this row, so a further tap pays nothing.
    UserDefault::saveIntCf(keys::achievementState(idOf(cell)), ACHIEVE_TAKEN);
    playEffect(sounds::kMagicUpgraded);
    wallet::earnCoins(achievements::readRow(idOf(cell)).reward);
    table_->reload();  // The coins may have moved the rows of the coin achievements as well.
}
