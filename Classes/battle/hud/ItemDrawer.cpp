/*
 * Keeps five item buttons stacked at the window's left edge and slides them out in a row, with a
 * badge and a stock figure on each. Slides are relative moves, so opening and closing must
 * alternate; bBtnOpen guards this and changes as soon as a slide starts, not when it ends. On the
 * first map the drawer starts closed, elsewhere the constructor opens it. closedPlace and
 * openPlace work out the resting places without looking at a running slide.
 */
#include "Classes/battle/hud/ItemDrawer.h"

#include <fmt/core.h>

#include "Classes/battle/BattleIds.h"
#include "Classes/comm/Wallet.h"
#include "Classes/comm/Widgets.h"

using namespace engine;

namespace {

/// By ITEM_TYPE.
constexpr std::array<const char*, kItemCount> kItemNames = {"dun", "xue", "lan", "jian", "replay"};
constexpr TextStyle kStockStyle{20, colours::kGold};
constexpr float kPulseSeconds = 0.3f;

/// From this shape of the window on, the open drawer reaches down to the hero's head.
constexpr float kWideAspect = 2.0f / 3;

SpriteItem* addButton(Menu& menu, const char* name, int tag, const MenuItem::Handler& onPress) {
    return addItem(menu, fmt::format("game_btn_{}1.png", name),
                   fmt::format("game_btn_{}2.png", name), {}, tag, onPress, depth::kHud);
}

}  // namespace

void ItemDrawer::prepareGlyphs() {
    prepareNumbers(kStockStyle);
}

// A window of 768 by 1024 has the shape 0.75 and counts as wide; one of 640 by 1136, at 0.56, does
// not.
ItemDrawer::ItemDrawer(Node& battle, Menu& menu, const MenuItem::Handler& onPress, bool firstMap)
    : bFirstMap(firstMap), bWideScreen(windowSize().x / windowSize().y >= kWideAspect) {
    // A menu of its own, made later, is asked first: the button wins over the items under it.
    Menu* lid = battle.add(make<Menu>(), depth::kHud + 1);
    SpriteItem* button = addButton(*lid, "box", TAG_ITEM_DRAWER, onPress);
    button->setPosition({button->width() / 2, windowSize().y - button->height() / 2});
    button->run(forever(sequence(scaleTo(kPulseSeconds, 1.1f), scaleTo(kPulseSeconds, 1.0f))));

    for (int item = 0; item < kItemCount; ++item) {
        Slot& slot = slots_[item];
        // The tags run on from TAG_ITEM_DUN in the order of ITEM_TYPE, so the names, slots and
        // tags must keep to that order.
        slot.item = addButton(menu, kItemNames[item], TAG_ITEM_DUN + item, onPress);
        slot.item->setAnchor({0, 0});
        slot.item->setPosition({0, windowSize().y - slot.item->height()});
        // Badge and stock tags go up by 2 for each item, and a lookup by tag has to use the same
        // step.
        slot.badge = addSprite(battle, "btn_num.png", {}, depth::kHud, TAG_ITEM_BADGE + 2 * item);
        slot.badge->setPosition(
            slot.item->position() +
            Vec2{slot.item->width() / 2 + 2 * slot.badge->width() / 3, slot.badge->height() / 2});
    }
    // After all the badges, so that each kind is drawn in one call.
    for (int item = 0; item < kItemCount; ++item) {
        slots_[item].stock = addLabel(battle, "", kStockStyle, slots_[item].badge->position(),
                                      depth::kHud, TAG_ITEM_NUM + 2 * item);
    }
    showStocks();
    showBadges(false);
    if (!bFirstMap) {
        btnOpen();
    }
}

void ItemDrawer::btnOpen() {
    // A second call while open does nothing; otherwise the buttons would slide out twice as far.
    if (!std::exchange(bBtnOpen, true)) {
        showStocks();
        showBadges(true);
        slide(1);
    }
}

// Does not check that the drawer is open, so the caller must.
void ItemDrawer::btnClose() {
    bBtnOpen = false;
    slide(-1);
    // The flag is read when the slide is over: if the drawer was opened again meanwhile, the
    // badges stay. The callback holds this, so the drawer must outlive it.
    slots_.back().item->run(sequence(delay(fBtnTime), call([this] { showBadges(bBtnOpen); })));
}

void ItemDrawer::toggle() {
    if (bBtnOpen) {
        closeAfterMove();
    } else {
        btnOpen();
    }
}

void ItemDrawer::closeAfterMove() {
    // On a later map in a narrow window the drawer stays open, even when toggle asks.
    if (bBtnOpen && (bFirstMap || bWideScreen)) {
        btnClose();
    }
}

void ItemDrawer::slide(float direction) {
    for (int item = 0; item < kItemCount; ++item) {
        const Slot& slot = slots_[item];
        // Each item goes one width further than the one before: at a width of 80 they travel 80,
        // 160 and so on to 400.
        const Vec2 way{direction * slot.item->width() * (item + 1), 0};
        for (Node* part : std::initializer_list<Node*>{slot.item, slot.badge, slot.stock}) {
            part->run(moveBy(fBtnTime, way));
        }
    }
}

void ItemDrawer::showBadges(bool shown) {
    for (const Slot& slot : slots_) {
        slot.badge->setVisible(shown);
        slot.stock->setVisible(shown);
    }
}

void ItemDrawer::showStocks() {
    for (int item = 0; item < kItemCount; ++item) {
        const int stock = wallet::stock(static_cast<ITEM_TYPE>(item), kUnstoredStock);
        slots_[item].stock->setText(std::to_string(stock));
    }
}

Rect ItemDrawer::closedPlace() const {
    const Node& item = *slots_.front().item;
    // The x is fixed at 0 and not read from the button, so the answer is the same while the drawer
    // is open or sliding.
    return Rect::at({0, item.y()}, item.size());
}

Rect ItemDrawer::openPlace(ITEM_TYPE item) const {
    Rect place = closedPlace();
    // Matches the slide as long as the buttons are all as wide as the first: at a width of 80,
    // item 2 rests at 240.
    place.x = place.width * static_cast<float>(item + 1);
    return place;
}
