/*
 * Places two plates with plus items and amounts at the top of a screen, and a back item in its
 * corner. Both labels start empty and refresh fills them from the stored balances; nothing here
 * watches the store, so whoever changes a balance must call refresh to show it.
 */
#include "Classes/comm/CurrencyBar.h"

#include <string>

#include "Classes/comm/CommFunc.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/UserDefault.h"

using namespace engine;

namespace {

constexpr int kPlateZ = 1;
constexpr int kAmountZ = 4;
constexpr int kBackZ = 10;
/// How far each plate's centre lies from the window's middle, in plate widths.
constexpr float kPlateDistance = 1.5f;

/// Adds a plate on one `side` (-1 left, 1 right) with its plus item, and returns its label.
Label* addCounter(Node& screen, Menu& menu, const char* frame, float side, int plusTag,
                  const MenuItem::Handler& onPlus) {
    // Added without a position first, because the offset depends on the plate's own width.
    Sprite* plate = addSprite(screen, frame, {}, kPlateZ);
    // With a plate 160 wide, scale 1 and a window 640 wide, the offset is 240 to either side, so
    // the centres lie at 80 and 560.
    const float offset = side * kPlateDistance * plate->width() * CommFunc::getBackgroundScale();
    plate->setPosition({windowCentre().x + offset, windowSize().y - plate->height()});
    addItem(menu, "img_jiahao_xiao1.png", "img_jiahao_xiao2.png",
            {plate->bounds().right(), plate->y()}, plusTag, onPlus, 1);
    return addLabel(screen, "", {20, colours::kGold}, plate->position() + Vec2(5, 0), kAmountZ);
}

}  // namespace

CurrencyBar::CurrencyBar(Node& screen, Menu& menu, const MenuItem::Handler& onPlus,
                         Price placeholders)
    : placeholders_(placeholders),
      ttfJinbi(addCounter(screen, menu, "img_jinbi.png", -1, TAG_ADD_COIN, onPlus)),
      ttfBaoshi(addCounter(screen, menu, "img_zuanshi.png", 1, TAG_ADD_DIAMOND, onPlus)) {
    refresh();
}

void CurrencyBar::refresh() {
    ttfJinbi->setText(
        std::to_string(UserDefault::getIntCfgByKey(keys::kCoins, placeholders_.coins)));
    ttfBaoshi->setText(
        std::to_string(UserDefault::getIntCfgByKey(keys::kDiamonds, placeholders_.diamonds)));
}

SpriteItem* addBackItem(Menu& menu, MenuItem::Handler handler) {
    SpriteItem* back = addItem(menu, "btn_map_back1.png", "btn_map_back2.png", {}, TAG_BACK,
                               std::move(handler), kBackZ);
    // The size is known only once the item exists, hence the empty position above.
    back->setPosition({back->width() / 2, windowSize().y - back->height() / 2});
    return back;
}
