/*
 * Lays out the dialog from a `MagicUpgrade` and carries out the purchase. The constructor works
 * from the buttons outward, each piece taking its place from those before it, so the order of its
 * calls matters. After that, touches only switch the description between the present and the next
 * level, and pass on to `ModalLayer`. `buy` and `cancel` end the dialog; a purchase, or giving up
 * the guide's own upgrade, also builds the magic screen anew so that it shows the stored state.
 */
#include "Classes/hero/JiNengUpLayer.h"

#include <fmt/core.h>

#include <algorithm>

#include "Classes/comm/Achievements.h"
#include "Classes/comm/CommFunc.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/GuideOverlay.h"
#include "Classes/comm/MagicDescription.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/SucItem.h"
#include "Classes/comm/TextFormat.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/hero/HeroWidgets.h"
#include "Classes/hero/MagicGuide.h"

using namespace engine;

namespace {

constexpr Colour kGreen{0, 120, 80};
constexpr Colour kRed{216, 0, 15};
constexpr int kBackdropOpacity = 153;
constexpr TextStyle kButtonStyle{27, colours::kText, kDefaultFont};
constexpr float kDescriptionHeight = 200;

// Opens the screen on the tab of the magic just handled, so the player stays in the same tree.
void rebuildMagicScreen(MAGIC_KIND tab) {
    GameManager::sharedGameManager()->runSceneWithID(SCENE_MAGIC, tab, false);
}

}  // namespace

JiNengUpLayer::JiNengUpLayer(const MagicUpgrade& upgrade, const std::string& pictureFrame)
    : upgrade_(upgrade), bEnabled(upgrade.isPossible()) {
    if (!magicGuide::isMagicGuideRunning()) {
        addBackdrop(kBackdropOpacity);
    }
    // Must come first: the picture column is placed from `btnCancel`, and the level columns and
    // the price from `btnUpgrade`, which are null until then.
    addButtons(addSprite(*this, kUpgradePanelFrame, windowCentre())->bounds());

    const std::string title =
        describeMagic(upgrade.iWitchScene, upgrade.iWitchJinengChecked, upgrade.level).title;
    const Rect picture = addPictureColumn(pictureFrame, title);
    // This x is the left edge of a button centred in the dialog: a width of 640 and a button of
    // 200 give 220.
    const Label* level = addLevels({(width() - btnUpgrade->width()) / 2, picture.top()});

    const Sprite* line = addSeparator(*this, level->position() - Vec2{0, level->height()}, 1);
    // The label's lower left corner is given, so the box height is subtracted too; the top of the
    // box then lies one line height under the separator.
    ttfShuoming = addCornerLabel(*this, "", {24},
                                 line->position() - Vec2{0, line->height() + kDescriptionHeight});
    ttfShuoming->setBox({line->width(), kDescriptionHeight}, Align::Left);
    // The label was made empty, and this gives it its first text.
    dangQianShuoming(false);
    addSeparator(*this, {line->x(), longPress_->bounds().y - 10}, 0);

    if (upgrade.showsNextLevel()) {
        // Without a next level there is nothing to sell, so no price is shown.
        addCostRow(*this, upgrade.price, {line->x(), btnUpgrade->y() + level->height()}, kRed);
    }
    if (isTheGuides()) {
        guide::addHand(*this, btnUpgrade->position() - Vec2{0, 20});
    }
    listenToBackKey();
}

void JiNengUpLayer::addButtons(const Rect& panel) {
    const auto addButton = [&](const char* frame, const char* captionKey, float side, int tag) {
        // `side` is 1 for right and -1 for left. On a panel 400 wide the buttons sit 100 to either
        // side of its centre, on its lower edge.
        const Vec2 place{panel.centre().x + side * panel.width / 4, panel.y};
        Sprite* button = addSprite(*this, frame, place, 0, tag);
        addLabel(*this, CommFunc::getLocalString(captionKey), kButtonStyle, place);
        return button;
    };
    const bool isFull = upgrade_.upState == UPSTATE_FULL;
    btnUpgrade = addButton(bEnabled ? kButtonFrame : kLockedButtonFrame,
                           isFull ? "magic_upgrade_full" : "magic_upgrade", 1, 0);
    // A locked button is drawn but not registered, so tapping it never reaches `buy`.
    if (bEnabled) {
        buttons().add(*btnUpgrade, kButtonPressedFrame, [this] { buy(); });
    }
    btnCancel = addButton(kButtonFrame, "magic_cancel", -1, 1);
    buttons().add(*btnCancel, kButtonPressedFrame, [this] { cancel(); });
}

Rect JiNengUpLayer::addPictureColumn(const std::string& pictureFrame, const std::string& title) {
    Sprite* picture = addSprite(*this, pictureFrame, {});
    picture->setPosition({btnCancel->x() - 50, height() / 2 + picture->height() / 3});
    // For a picture 100 high the title sits 60 above its centre, and the hint to hold sits 75
    // below it.
    addLabel(*this, title, {25}, picture->position() + Vec2{0, picture->height() * 3 / 5});

    longPress_ =
        addLabel(*this, CommFunc::getLocalString("magic_longpress"), {20, colours::kGold},
                 picture->position() - Vec2{0, picture->height() * 3 / 4}, 0, kLongPressTag);
    longPress_->setBox({130, 60});
    // The label is hidden rather than left out, because the required level and the second
    // separator take their places from it.
    longPress_->setVisible(upgrade_.showsNextLevel());
    longPress_->run(forever(sequence(scaleTo(0.3f, 1.3f), scaleTo(0.3f, 1))));

    // Green only when the state is `UPSTATE_READY`; in other states, a full magic among them, the
    // required level is red.
    Label* need = addLabel(
        *this, formatText(CommFunc::getLocalString("magic_needlevel"), upgrade_.iNeedLevel),
        {22, upgrade_.upState == UPSTATE_READY ? kGreen : kRed});
    need->setPosition({picture->x() + 5, longPress_->bounds().y - need->height()});
    return picture->bounds();
}

const Label* JiNengUpLayer::addLevels(Vec2 corner) {
    const auto [ttfDangqian, ttfMofaDangqian] =
        addLevelColumn("magic_current", std::max(upgrade_.level, 1), upgrade_.iMofaDangqian,
                       colours::kText, corner);
    const float columnWidth =
        std::max(ttfDangqian->width(), ttfMofaDangqian ? ttfMofaDangqian->width() : 0);

    Sprite* arrow = addSprite(*this, "equip_jiantou.png", {});
    placeLeftEdge(*arrow, corner + Vec2{columnWidth, 0});
    // Only after the arrow has been placed, because `swing` takes its end points from the present
    // position.
    swing(*arrow);

    const auto [ttfQianghua, ttfMofaQianghua] =
        addLevelColumn("magic_strengthened", upgrade_.level + 1, upgrade_.iMofaQianghua, kGreen,
                       {arrow->bounds().right(), corner.y});
    // The list holds a null for a passive magic's missing mana label. The pieces are made even
    // when there is no next level, and then hidden.
    for (Node* node : std::initializer_list<Node*>{arrow, ttfQianghua, ttfMofaQianghua}) {
        if (node) {
            node->setVisible(upgrade_.showsNextLevel());
        }
    }
    return ttfDangqian;
}

JiNengUpLayer::LevelColumn JiNengUpLayer::addLevelColumn(const char* titleKey, int level, int mana,
                                                         Colour colour, Vec2 corner) {
    LevelColumn column{
        addCornerLabel(*this, fmt::format("{} LV {}", CommFunc::getLocalString(titleKey), level),
                       {27, colour}, corner)};
    if (upgrade_.iWitchScene == ZHUDONG_SCENE) {
        // Only active magics get this line; for the others `mana` stays null, and callers must
        // check it.
        column.mana = addCornerLabel(
            *this, fmt::format("{}: {}", CommFunc::getLocalString("magic_consumemagic"), mana),
            {25, colour}, corner - Vec2{0, column.level->height()});
    }
    return column;
}

void JiNengUpLayer::dangQianShuoming(bool next) {
    const int level = upgrade_.level + (next ? 1 : 0);
    ttfShuoming->setText(
        describeMagic(upgrade_.iWitchScene, upgrade_.iWitchJinengChecked, level).effect);
    ttfShuoming->setColour(next ? kGreen : colours::kText);
}

bool JiNengUpLayer::onTouchBegan(const Touch& touch) {
    // A hidden label still has bounds, so visibility is tested as well; otherwise a full magic
    // would describe a level that does not exist.
    dangQianShuoming(longPress_->isVisible() && isInside(*longPress_, touch.point));
    return ModalLayer::onTouchBegan(touch);
}

void JiNengUpLayer::onTouchMoved(const Touch& touch) {
    // Sliding off the label ends the preview, and sliding back does not restore it: that takes a
    // new touch on the label.
    if (!isInside(*longPress_, touch.point)) {
        dangQianShuoming(false);
    }
    ModalLayer::onTouchMoved(touch);
}

void JiNengUpLayer::onTouchEnded(const Touch& touch) {
    dangQianShuoming(false);
    ModalLayer::onTouchEnded(touch);
}

void JiNengUpLayer::onTouchCancelled(const Touch& touch) {
    // An interrupted touch gets no `onTouchEnded`, so the preview must be taken back here too, or
    // the next level's text would stay.
    dangQianShuoming(false);
    ModalLayer::onTouchCancelled(touch);
}

void JiNengUpLayer::onBackKey() {
    // Otherwise the key leaves the magic screen, and the dialog with it.
    if (magicGuide::isAnyRunning()) {
        cancel();
    }
}

void JiNengUpLayer::buy() {
    // Named so that it lives until `buy` returns and spans the payment, the new level, the guide's
    // step and the achievement. An unnamed temporary would end on this line.
    const UserDefault::Transaction oneSave;
    // The payment comes before anything is stored. If it fails, the level stays as it was and the
    // dialog stays open.
    if (!wallet::pay(upgrade_.price)) {
        return;
    }
    playEffect(sounds::kMagicUpgraded);
    const bool isActive = upgrade_.iWitchScene == ZHUDONG_SCENE;
    const int level = upgrade_.level + 1;
    UserDefault::saveIntCf(magicLevelKey(upgrade_.iWitchScene, upgrade_.iWitchJinengChecked),
                           level);
    // While the guide runs, buying a level of any active magic moves it on. The step is set before
    // the screen is rebuilt, so that the new screen can start from it.
    if (isActive && magicGuide::isMagicGuideRunning()) {
        magicGuide::setStep(magicGuide::kFillSecondSlot);
    }
    // The banner waits for the magic screen that is built anew below.
    const ACHIEVE_ID mastered = isActive ? ACHIEVE_ACTIVE_MASTERED : ACHIEVE_PASSIVE_MASTERED;
    // Tested from left to right, so the achievement is counted only by the purchase that reaches
    // the highest level, and announced only if `add` returns true.
    if (level == kMaxMagicLevel && achievements::add(mastered, 1, nullptr)) {
        announceOnNextScreen(mastered);
    }
    remove();
    rebuildMagicScreen(upgrade_.iWitchScene);
}

void JiNengUpLayer::cancel() {
    playEffect(sounds::kButton);
    // The guide insists on the upgrade that it asked for, but only on one that can be made, and
    // then goes on without it. Any other dialog closes and leaves the guide where it was.
    const bool asked = isTheGuides();
    // `bEnabled` dates from when the dialog opened, while `isPossible` is asked again now; both
    // must hold for the dialog to refuse to close.
    if (asked && bEnabled && upgrade_.isPossible()) {
        return;
    }
    remove();
    if (asked) {
        magicGuide::setStep(magicGuide::kFillSecondSlot);
        rebuildMagicScreen(upgrade_.iWitchScene);
    }
}

bool JiNengUpLayer::isTheGuides() const {
    // Depends on the guide's present step, so the answer turns false once `buy` or `cancel` has
    // moved the guide on.
    return magicGuide::step() == magicGuide::kUpgrade && upgrade_.iWitchScene == ZHUDONG_SCENE &&
           upgrade_.iWitchJinengChecked == magicGuide::kUpgradedMagic;
}
