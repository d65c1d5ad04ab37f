/*
 * Fills a table with the gift pack in row 0 and two packs in each later row, and turns touches on
 * it into purchase requests. The buy buttons are plain sprites inside the cells, so the table's
 * callbacks find the touched one by position and swap its frames themselves. A button's tag
 * together with its cell's index gives the pack type, which selects both the pack shown and the
 * code sent to the Java part.
 */
#include "Classes/results/ShopJinbiLayer.h"

#include "Classes/comm/Achievements.h"
#include "Classes/comm/CommFunc.h"
#include "Classes/comm/JavaPart.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/results/ShopPacks.h"
#include "Classes/results/ShopWidgets.h"

using namespace engine;

namespace {

// Distance from the window's top to the table's upper edge.
constexpr float kTableBelowTop = 190;
constexpr float kTabBarHeight = 150;
constexpr float kGiftRowHeight = 160;
constexpr float kPackRowHeight = 200;

constexpr int kGiftButtonTag = 0;
constexpr int kLeftButtonTag = 1;
constexpr int kRightButtonTag = 2;

// Building, highlighting and restoring a button all take the frame from here, so its tag alone
// must tell which pair of pictures it uses.
const char* buttonFrame(int tag, bool pressed) {
    if (tag == kGiftButtonTag) {
        return pressed ? "btn_shop_jinbi_libao2.png" : "btn_shop_jinbi_libao1.png";
    }
    return pressed ? kButtonPressedFrame : kButtonFrame;
}

// Row 1 holds packs 1 and 2, row 2 packs 3 and 4. The right button of row 4 gives 2 * 3 + 2 = 8,
// the last pack.
int packTypeOf(const TableCell& cell, int buttonTag) {
    return cell.index() == 0 ? 0 : 2 * (cell.index() - 1) + buttonTag;
}

std::vector<Sprite*> buttonsOf(const TableCell& cell) {
    std::vector<Sprite*> buttons;
    for (const int tag : {kGiftButtonTag, kLeftButtonTag, kRightButtonTag}) {
        // A cell holds either the gift button or the left and right ones, so tags that find
        // nothing are passed over.
        if (auto* button = cell.child<Sprite>(tag)) {
            buttons.push_back(button);
        }
    }
    return buttons;
}

// Returns null for a touch beside the buttons, which callers take as nothing to do.
Sprite* buttonAt(const TableCell& cell, Vec2 point) {
    for (Sprite* button : buttonsOf(cell)) {
        if (isInside(*button, point)) {
            return button;
        }
    }
    return nullptr;
}

std::string coinsText(int coins) {
    return std::to_string(coins) + CommFunc::getLocalString("result_jinbi");
}

std::string diamondsText(int diamonds) {
    return std::to_string(diamonds) + CommFunc::getLocalString("result_zuanshi");
}

void addBuyButton(TableCell& cell, int tag, Vec2 at) {
    // The tag must be set here, as buttonsOf finds the button by it.
    addSprite(cell, buttonFrame(tag, false), at, 0, tag);
    addShopPrice(cell, kShopPacks[packTypeOf(cell, tag)].price, at);
}

/// The gift pack (libao), laid out as a sum: coins + diamonds = price.
void liBao(TableCell& cell) {
    const ShopPack& pack = kShopPacks[0];
    const Vec2 centre{windowCentre().x, 90};
    const Rect plate = addPanel(cell, "img_shop_jinbi_libao_kuang.png", {100, 50, 396, 27},
                                {0.93125f * windowSize().x, 127}, centre)
                           ->bounds();
    Label* title = addLabel(cell, CommFunc::getLocalString("shop_gift"), {25});
    title->setPosition({centre.x, plate.top() - title->height()});
    // Anchored by its upper left corner to that of the plate.
    addSprite(cell, pack.frame, {plate.x, plate.top()})->setAnchor({0, 1});

    const auto addAmount = [&](const std::string& text, float x) {
        Label* label = addLabel(cell, text, {20, colours::kGold});
        label->setPosition({x, plate.y + label->height()});
    };
    Sprite* diamonds = addSprite(cell, "img_shop_jinbi_diamond2.png", centre);
    diamonds->setScale(0.6f);
    addAmount(diamondsText(pack.diamonds), centre.x);

    // One step of the sum. With a pitch of 160 around 320, the coins stand at 160, the plus at
    // 240, the diamonds at 320, the equals sign at 400 and the price button at 480.
    const Vec2 pitch{diamonds->width(), 0};
    addSprite(cell, "img_shop_jinbi_jiahao.png", centre - pitch / 2.0f);
    addSprite(cell, "img_shop_jinbi1.png", centre - pitch + Vec2(0, 10))->setScale(0.7f);
    addAmount(coinsText(pack.coins), centre.x - pitch.x);
    addSprite(cell, "btn_shop_jinbi_denghao.png", centre + pitch / 2.0f);
    addBuyButton(cell, kGiftButtonTag, centre + pitch);
}

/// One of the two packs of a row.
void initTableItem(TableCell& cell, int buttonTag) {
    const ShopPack& pack = kShopPacks[packTypeOf(cell, buttonTag)];
    // Left and right tags 1 and 2 become columns 0 and 1.
    const Vec2 centre{shopColumnX(buttonTag - kLeftButtonTag), 130};
    const Rect plate = addSprite(cell, kShopPlateFrame, centre)->bounds();
    addSprite(cell, pack.frame, centre);
    // Packs in these rows hold either coins or diamonds, and only one amount is shown. A pack with
    // both would show just its coins.
    Label* amount =
        addLabel(cell, pack.coins > 0 ? coinsText(pack.coins) : diamondsText(pack.diamonds),
                 {25, colours::kGold});
    amount->setPosition({centre.x, plate.top() - amount->height() + 5});
    addBuyButton(cell, buttonTag, {centre.x, plate.y});
}

}  // namespace

ShopJinbiLayer::ShopJinbiLayer(bool embedded) {
    const float bottom = embedded ? 0 : kTabBarHeight;
    // TableSource is a private base, so the conversion to it has to happen inside this class and
    // not within make.
    TableSource& rows = *this;
    // The table starts above the tab bar, if there is one, and gives up the same height, so its
    // upper edge stays 190 below the top either way.
    add(make<TableView>(rows, Vec2(width(), height() - kTableBelowTop - bottom)))->setY(bottom);
}

void ShopJinbiLayer::SuccessDiamond(int diamonds) {
    const UserDefault::Transaction oneSave;
    achievements::add(ACHIEVE_FIRST_DIAMONDS, 1, this);
    for (const ACHIEVE_ID id :
         {ACHIEVE_DIAMONDS_1000, ACHIEVE_DIAMONDS_5000, ACHIEVE_DIAMONDS_20000}) {
        achievements::add(id, diamonds, this);
    }
}

int ShopJinbiLayer::cellCount() const {
    // Nine packs give 1 + 9 / 2 = 5 rows. Packs must be added in pairs: a tenth alone would add a
    // row whose right button reads past the end of kShopPacks.
    return 1 + static_cast<int>(kShopPacks.size()) / 2;
}

Vec2 ShopJinbiLayer::cellSize() const {
    return {width(), kPackRowHeight};
}

float ShopJinbiLayer::cellHeight(int index) const {
    // The gift row is lower than the others, so this differs from the height in cellSize.
    return index == 0 ? kGiftRowHeight : kPackRowHeight;
}

void ShopJinbiLayer::buildCell(TableCell& cell) {
    if (cell.index() == 0) {
        liBao(cell);
    } else {
        initTableItem(cell, kLeftButtonTag);
        initTableItem(cell, kRightButtonTag);
    }
}

void ShopJinbiLayer::cellHighlighted(TableCell& cell, Vec2 point) {
    if (Sprite* button = buttonAt(cell, point)) {
        button->setFrame(buttonFrame(button->tag(), true));
    }
}

void ShopJinbiLayer::cellUnhighlighted(TableCell& cell) {
    // Restores each button in the cell, as no point is given to tell which one was highlighted.
    for (Sprite* button : buttonsOf(cell)) {
        button->setFrame(buttonFrame(button->tag(), false));
    }
}

void ShopJinbiLayer::cellTouched(TableCell& cell, Vec2 point) {
    if (const Sprite* button = buttonAt(cell, point)) {
        playEffect(sounds::kButton);
        // Code 0 stands for items, so the gift pack, type 0, is sent as 1.
        javaPart::doReactive(purchaseCode(packTypeOf(cell, button->tag())));
    }
}
