/*
 * Lays out a modal message box and carries out its OK button. The constructor stacks backdrop,
 * picture, buttons and text, and the ModalLayer base then passes touches to the buttons registered
 * here. The stored kind matters only on OK, where it picks the flag to clear or the offer to open.
 */
#include "Classes/comm/NoMoneyLayer.h"

#include <algorithm>

#include "Classes/comm/CommFunc.h"
#include "Classes/comm/JavaPart.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/comm/Widgets.h"

using namespace engine;

namespace {

constexpr int kOkTag = 0;
constexpr int kCancelTag = 1;
constexpr float kTextMargins = 120;

bool isAnyPartAtFirstLevel() {
    return std::ranges::any_of(
        keys::kEquipLevel, [](keys::IntKey key) { return UserDefault::getIntCfgByKey(key) == 1; });
}

}  // namespace

NoMoneyLayer::NoMoneyLayer(const std::string& text, MSG_KIND kind, bool twoButtons) : kind_(kind) {
    // Not every screen that shows a message has loaded these.
    loadSheets({"nomenoy_layer_list.plist", "btn_list.plist"});
    // Has to come before the picture and buttons, since it darkens what was added earlier.
    addBackdrop();
    // The picture's lower edge is the height at which both buttons are centred.
    const float edge = addSprite(*this, "nomeney_bg.png", windowCentre())->bounds().y;
    // OK sits at a quarter of the width beside Cancel at three quarters, or at half when alone.
    addButton("btn_queding", kOkTag, {width() / (twoButtons ? 4.0f : 2.0f), edge},
              [this] { confirm(); });
    addButton(
        "magic_cancel", kCancelTag, {width() * 3 / 4, edge}, [this] { remove(); }, twoButtons);
    addLabel(*this, text, {30, colours::kGold, kDefaultFont}, windowCentre())
        ->setBox({width() - kTextMargins, 0});
}

void NoMoneyLayer::addButton(const char* captionKey, int tag, Vec2 at, std::function<void()> action,
                             bool shown) {
    Sprite* button = addSprite(*this, kButtonFrame, at, 0, tag);
    button->setVisible(shown);
    buttons().add(*button, kButtonPressedFrame, [action = std::move(action)] {
        playEffect(sounds::kButton);
        action();
    });
    addLabel(*this, CommFunc::getLocalString(captionKey), {25, colours::kText, kDefaultFont}, at)
        ->setVisible(shown);
}

void NoMoneyLayer::confirm() {
    // Returns before the removal below, so the box stays up.
    if (kind_ == MSG_FREE_COIN) {
        javaPart::getFreeCoin();
        return;
    }
    if (kind_ == MSG_MAP_OPENED) {
        UserDefault::saveBoolCf(keys::kAreaJustOpened, false);
    } else if (kind_ == MSG_EQUIP_HELP && !isAnyPartAtFirstLevel()) {
        UserDefault::saveBoolCf(keys::kIsThird, false);
    }
    remove();
}
