/*
 * Lays a half-transparent black layer over the window, then the panel, its two buttons and its
 * words, all in the constructor. The price follows from the hero's level and is worked out anew at
 * each use, both for the figure on the button and for the choice of the button's pictures. Presses
 * go to the handler that the caller passed in; nothing is bought or closed here.
 */
#include "Classes/battle/dialogs/RecoveryDialog.h"

#include "Classes/battle/BattleIds.h"
#include "Classes/comm/CommFunc.h"
#include "Classes/comm/Experience.h"
#include "Classes/comm/Widgets.h"

using namespace engine;

namespace {

constexpr int kCoinsPerHeroLevel = 20;
constexpr TextStyle kCaptionStyle{25};
constexpr const char* kRuleFrame = "equip_upgrade_line.png";

}  // namespace

Price RecoveryDialog::price() {
    // A hero of level 7 pays 7 * 20 = 140 coins.
    return {.coins = heroLevel() * kCoinsPerHeroLevel};
}

RecoveryDialog::RecoveryDialog(const MenuItem::Handler& onPress) {
    add(make<ColourLayer>(kBlack, 127));
    addButtons(addSprite(*this, "equip_upgrade_bg.png", windowCentre())->size(), onPress);
    addWords();
    // Must follow addButtons, which sets buy_.
    showWhetherAffordable();
}

void RecoveryDialog::addButtons(Vec2 panelSize, const MenuItem::Handler& onPress) {
    // The buttons are centred on the panel's lower edge, at a quarter and three quarters of its
    // width: for a panel 400 wide, 100 to either side of the middle.
    const Vec2 left = windowCentre() + Vec2{-panelSize.x / 4, -panelSize.y / 2};
    const Vec2 right = left + Vec2{panelSize.x / 2, 0};
    Menu* menu = add(make<Menu>(), 0, TAG_RECOVER_MENU);
    addItem(*menu, kButtonFrame, kButtonPressedFrame, left, TAG_RECOVER_GIVEUP, onPress);
    buy_ = addItem(*menu, kButtonFrame, kButtonPressedFrame, right, TAG_RECOVER_OK, onPress);

    addLabel(*this, CommFunc::getLocalString("recover_giveup"), kCaptionStyle, left);
    const Label* caption = addLabel(*this, CommFunc::getLocalString("recover_recover"),
                                    kCaptionStyle, right - Vec2{30, 0});
    Sprite* coin = addSprite(*this, "equip_jinbi.png", {});
    placeAfter(*coin, *caption);
    Label* coins = addLabel(*this, std::to_string(price().coins), {20, colours::kGold},
                            coin->position() + Vec2{30, 0});
    if (coins->bounds().x < coin->bounds().right()) {  // a long price would run into the coin
        placeAfter(*coins, *coin);
    }
}

void RecoveryDialog::addWords() {
    const auto at = [](float height) { return windowCentre() + Vec2{0, height}; };
    addLabel(*this, CommFunc::getLocalString("recover_recover"), {50, colours::kGold}, at(100));
    const float width = addSprite(*this, kRuleFrame, at(70))->width();
    wrapLabel(*addLabel(*this, CommFunc::getLocalString("recover_question"), {26}, at(10)), width,
              3);
    addSprite(*this, kRuleFrame, at(-40));
    wrapLabel(*addLabel(*this, CommFunc::getLocalString("recover_suggestion"), {24, colours::kGold},
                        at(-80)),
              windowSize().x - 70, 2, Align::Centre);
}

// Changes the pictures alone and does not disable the item. It has to be called again whenever the
// coins change while the dialog is open.
void RecoveryDialog::showWhetherAffordable() {
    if (wallet::canAfford(price())) {
        buy_->setPictures(kButtonFrame, kButtonPressedFrame);
    } else {
        buy_->setPictures("btn_lock.png", "btn_lock.png");
    }
}
