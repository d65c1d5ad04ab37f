/*
 * Lays out one offer per item in two columns, and passes a purchase through the Java part and
 * back. A press records the item and sends the request. The answer only raises a counter in
 * JiNeng, which update empties, adding to the stock and rewriting that item's label.
 */
#include "Classes/results/ShopDaojuLayer.h"

#include <fmt/core.h>

#include "Classes/comm/CommFunc.h"
#include "Classes/comm/JavaPart.h"
#include "Classes/comm/JiNeng.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/TextFormat.h"
#include "Classes/comm/Wallet.h"
#include "Classes/results/ShopPacks.h"
#include "Classes/results/ShopWidgets.h"

using namespace engine;

namespace {

// Only shown on the offer; doMenu sends no price along.
constexpr int kItemPrice = 2;
constexpr int kItemsPerPurchase = 10;

constexpr float kTopMargin = 20;
constexpr float kRowGap = 30;
constexpr float kStockWidth = 130;
constexpr int kButtonZ = 3;

void showStock(Label& label, ITEM_TYPE item) {
    label.setText(formatText(CommFunc::getLocalString("shop_have"),
                             wallet::stock(item, wallet::kAssumedStock)));
    shrinkToWidth(label, kStockWidth);
}

}  // namespace

ShopDaojuLayer::ShopDaojuLayer(float top) {
    Menu* menu = add(make<Menu>(), kButtonZ);
    // The loop index serves as item type, grid place and button tag, so the ITEM_TYPE values must
    // run from 0 without gaps.
    for (int item = 0; item < kItemCount; ++item) {
        addOffer(static_cast<ITEM_TYPE>(item), *menu, top);
    }
}

void ShopDaojuLayer::addOffer(ITEM_TYPE item, Menu& menu, float top) {
    Sprite* plate = addSprite(*this, kShopPlateFrame, {});
    // Items fill the grid row by row: item 3 gets row 1, column 1. With plates 200 high, row 0 is
    // centred 20 + 100 = 120 below `top` and row 1 another 230 lower.
    const int row = item / 2;
    const Vec2 centre{shopColumnX(item % 2),
                      top - kTopMargin - plate->height() / 2 -
                          static_cast<float>(row) * (plate->height() + kRowGap)};
    plate->setPosition(centre);
    const Sprite* picture = addSprite(*this, keys::kItemStock[item], centre);

    Label* name = addLabel(
        *this, CommFunc::getLocalString(fmt::format("daoju_{}", static_cast<int>(item))), {28});
    name->setPosition(centre + Vec2(0, 1.5f * name->height() + 4));

    const Vec2 buttonAt{centre.x, plate->bounds().y};
    addItem(menu, kButtonFrame, kButtonPressedFrame, buttonAt, item, doMenu);
    addShopPrice(*this, kItemPrice, buttonAt, 3, kButtonZ);
    // Created empty, then filled by showStock, which also serves update and so keeps the text and
    // its shrinking the same in both cases.
    Label* stock = addLabel(*this, "", {22, colours::kAmber},
                            centre + Vec2(picture->width(), -picture->height() / 2), kButtonZ,
                            TAG_DAOJU_HAVE + item);
    showStock(*stock, item);
}

void ShopDaojuLayer::doMenu(MenuItem& button) {
    playEffect(sounds::kButton);
    // Kept beyond this tab's life, since the answer may come after the player has left it.
    JiNeng::getJiNeng()->lastOrderedItem = static_cast<ITEM_TYPE>(button.tag());
    javaPart::doReactive(kItemPurchaseCode);
}

void ShopDaojuLayer::update(float /*seconds*/) {
    JiNeng& state = *JiNeng::getJiNeng();
    // Reads and clears the counter in one step, so a purchase reported from another thread
    // meanwhile is kept for the next update. Two purchases add 2 * 10 = 20 items.
    if (const int purchases = state.iDaojuBack.exchange(0); purchases > 0) {
        const ITEM_TYPE item = state.lastOrderedItem;
        wallet::addStock(item, purchases * kItemsPerPurchase, wallet::kAssumedStock);
        showStock(*child<Label>(TAG_DAOJU_HAVE + item), item);
    }
}
