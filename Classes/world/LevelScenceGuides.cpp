/// The level selection's guides: the recovery station and the chest of the first area, and the
/// equipment gift and the berserk teaching of the second.

#include <fmt/core.h>

#include <array>
#include <utility>

#include "Classes/comm/Experience.h"
#include "Classes/comm/GuideOverlay.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/comm/Wallet.h"
#include "Classes/world/Areas.h"
#include "Classes/world/Corners.h"
#include "Classes/world/LevelScence.h"

using namespace engine;

namespace {

constexpr int kSecondArea = kFirstArea + 1;
// The gift comes from an open chest among the first three entries of the second area.
constexpr int kLastGiftEntry = 3;
constexpr int kBerserkEntry = 6;

// The texts are numbered from 0. The station's guide shows 0 to 3, and the fourth press closes it.
// The chest's text moves to 1 when the chest is opened, then one press brings 2 and the next one
// closes it.
constexpr int kLastStationStep = 3;
constexpr int kLastChestStep = 2;

/// How near to the guide's entry a touch must begin.
constexpr Vec2 kStationReach{50, 100};
constexpr Vec2 kEntryReach{50, 50};

/// Hands are placed by their centre.
constexpr Vec2 kHandFromEntry{110, -100};
constexpr Vec2 kHandFromGiftButton{60, -40};
constexpr Vec2 kHandFromTopRight{-170, -130};
/// This one by its fingertip.
constexpr Vec2 kHandFromBackButton{30, -50};

constexpr float kTextMargins = 70;

constexpr int kChestExperience = 20;
constexpr int kGiftDiamonds = 50;
constexpr int kGiftCoins = 1200;
constexpr int kGiftZ = 100;
constexpr float kGiftScale = 0.7F;
constexpr std::array kGiftPictures = {"img_zhuangbei_bai_head.png", "img_zhuangbei_bai_hujia.png",
                                      "img_zhuangbei_bai_jian.png", "img_zhuangbei_bai_jiezhi.png",
                                      "img_zhuangbei_bai_shose.png"};

constexpr const char* kHeroButton = "btn_scene_hero2.png";
constexpr const char* kBackButton = "btn_map_back1.png";

// Makes a sprite just to measure it, so that a guide can aim at a button's corner without holding
// the button itself.
Vec2 sizeOf(const char* frame) {
    return make<Sprite>(frame)->size();
}

void showStep(Node& screen, const char* guideName, int step) {
    guide::setText(screen, fmt::format("{}_{}", guideName, step));
}

/// Shows the hand with its centre on `at`.
void placeHand(Node& screen, Vec2 at, bool mirrored = false) {
    guide::pointAt(screen, at);
    // The anchor is set on the hand after pointAt has placed it, so the same point now means its
    // centre. Nothing happens when the screen has no hand.
    if (Node* hand = guide::piece(screen, TAG_HELP_HAND)) {
        hand->setAnchor({0.5F, 0.5F});
        hand->setMirrored(mirrored);
    }
}

}  // namespace

// Called by addEntry for each open entry while the screen is built. It stores the flag of the
// guide that belongs to the entry and keeps the entry's point for showGuides and guideAllowsTouch.
// If several entries qualify, the point of the last one stays.
void LevelScence::armGuide(const LevelSprite& marker) {
    const auto arm = [&](keys::BoolKey flag) {
        UserDefault::saveBoolCf(flag, true);
        fHelpX = marker.fX;
        fHelpY = marker.fY;
    };
    const auto is = [&](LEVEL_ENTRY kind, int area) {
        return marker.iType == kind && iAreaTag == area;
    };
    if (is(LEVEL_ENTRY_BOX, kFirstArea)) {
        arm(keys::kChestGuide);
        // showGuides and guideAllowsTouch ask for the recovery guide first, so left set it would
        // hide the chest's guide.
        UserDefault::saveBoolCf(keys::kRecoveryGuide, false);
    } else if (is(LEVEL_ENTRY_BOX, kSecondArea) && marker.iIndex <= kLastGiftEntry) {
        arm(keys::kEquipGuide);
    } else if (is(LEVEL_ENTRY_HUIFU, kFirstArea) && !isFlagSet(keys::kRecoveryGuideDone)) {
        arm(keys::kRecoveryGuide);
    } else if (is(LEVEL_ENTRY_NORMAL, kSecondArea) && marker.iIndex == kBerserkEntry) {
        arm(keys::USET_KEY_HELP_KUANGNU_TEACH);
    }
}

// At most one guide stays on the screen. The way back is drawn first, and an entry's guide
// replaces it, since showGuide removes the pieces of the one before. Among entries the order is
// station, chest, equipment, berserk.
void LevelScence::showGuides() {
    if (isFlagSet(keys::kIsSecond)) {
        showWayBack();
    }
    const Vec2 entry{fHelpX, fHelpY};
    if (isFlagSet(keys::kRecoveryGuide)) {
        bangzhuHuifu(entry);
    } else if (isFlagSet(keys::kChestGuide)) {
        bangzhuBaoxiang(entry);
    } else if (isFlagSet(keys::kEquipGuide)) {
        bangzhuZhuangbei(entry);
    } else if (isFlagSet(keys::USET_KEY_HELP_KUANGNU_TEACH)) {
        bangzhukuangnu(entry);
    }
}

// Builds a guide from nothing: text box, mask with a hole in the shape of the given frame, and
// hand. Presses on the text box go through menuHandler to pressTextBox.
void LevelScence::showGuide(const char* textKey, const char* holeFrame, Vec2 hole) {
    guide::remove(*this);
    guide::addTextBox(*this, textKey, guide::kTextBoxY, menuHandler(), width() - kTextMargins);
    guide::showMask(*this, holeFrame, hole);
    guide::addHand(*this, hole);
}

void LevelScence::showEntryGuide(const char* textKey, const char* holeFrame, Vec2 entry) {
    showGuide(textKey, holeFrame, entry);
    placeHand(*this, entry + kHandFromEntry);
}

void LevelScence::bangzhuHuifu(Vec2 entry) {
    showEntryGuide("helphuifu_0", "level_huifu_open.png", entry);
}

void LevelScence::bangzhuBaoxiang(Vec2 entry) {
    showEntryGuide("helpbaoxiang_0", "level_box_closed.png", entry);
}

void LevelScence::bangzhuZhuangbei(Vec2 entry) {
    showEntryGuide("helpzhuangbei_0", "level_box_closed.png", entry);
}

void LevelScence::bangzhukuangnu(Vec2 entry) {
    showEntryGuide("helpkuangnu_3", "level_closed.png", entry);
}

void LevelScence::bangzhu() {
    showGuide("third_0", kHeroButton, topRightCorner(sizeOf(kHeroButton)));
    // The hand hangs from the layer's upper right corner: in a layer of 640 x 1136 its centre is
    // at (470, 1006).
    placeHand(*this, size() + kHandFromTopRight, true);
}

void LevelScence::showWayBack() {
    const Vec2 button = topLeftCorner(sizeOf(kBackButton));
    showGuide("second_0", kBackButton, button);
    guide::pointAt(*this, button + kHandFromBackButton);
}

// Flags that the save lacks count as set, so a touch is treated as guided until each of the six
// has been stored as false.
bool LevelScence::isGuiding() {
    return anySet({keys::kIsSecond, keys::kIsThird, keys::kRecoveryGuide, keys::kChestGuide,
                   keys::kEquipGuide, keys::USET_KEY_HELP_KUANGNU_TEACH});
}

bool LevelScence::guideAllowsTouch(Vec2 point) const {
    if (isFlagSet(keys::kRecoveryGuide)) {
        // The station's reach is taller than that of the others. With the entry at (300, 400) a
        // touch at (340, 480) counts here, being 40 and 80 away, but would miss kEntryReach.
        return isStrictlyWithin(point, {fHelpX, fHelpY}, kStationReach);
    }
    // Once the first chest is open iBaoxiangStep is no longer 0, and entries stay shut until its
    // texts are read. When only kIsSecond or kIsThird is set no entry answers, as those guides
    // point at buttons.
    return anySet({keys::kChestGuide, keys::kEquipGuide, keys::USET_KEY_HELP_KUANGNU_TEACH}) &&
           iBaoxiangStep == 0 && isStrictlyWithin(point, {fHelpX, fHelpY}, kEntryReach);
}

// Turns the pages of the station's and the chest's texts. Here a missing flag counts as unset, so
// a press cannot advance a guide that was never armed. At step 0 the chest's guide ignores
// presses: the chest itself must be opened first.
void LevelScence::pressTextBox() {
    if (anySet({keys::kRecoveryGuide}, false)) {
        if (iHuifuStep < kLastStationStep) {
            showStep(*this, "helphuifu", ++iHuifuStep);
        } else {
            endGuide(keys::kRecoveryGuide);
            // Keeps armGuide from starting the station's guide again while the station is still
            // unused.
            UserDefault::saveBoolCf(keys::kRecoveryGuideDone, true);
        }
    } else if (anySet({keys::kChestGuide}, false) && iBaoxiangStep != 0) {
        if (iBaoxiangStep < kLastChestStep) {
            showStep(*this, "helpbaoxiang", ++iBaoxiangStep);
        } else {
            endGuide(keys::kChestGuide);
        }
    }
}

// The pieces are hidden, not removed; the next showGuide clears them away.
void LevelScence::endGuide(keys::BoolKey flag) {
    guide::setShown(*this, {TAG_HELP_TEXT, TAG_HELP_HAND, TAG_HELP_OVERLAY, TAG_HELP_TEXTBOX},
                    false);
    UserDefault::saveBoolCf(flag, false);
}

bool LevelScence::isGiftDue() const {
    return isFlagSet(keys::kEquipGuide) && iZhuangbeiStep == kGiftInChest;
}

// Runs after a chest has been used up and paid. The way to the hero screen comes last because
// bangzhu rebuilds the guide's pieces and would otherwise be written over.
void LevelScence::advanceGuidesAtChest() {
    if (isFlagSet(keys::kChestGuide) && iBaoxiangStep == 0) {
        rewardFirstChest();
    }
    if (isGiftDue()) {
        showGift();
    }
    if (isFlagSet(keys::kIsThird)) {
        bangzhu();
    }
}

void LevelScence::rewardFirstChest() {
    // Going from 0 to 1 also ends this branch for later chests and lets pressTextBox turn the
    // pages from here on.
    showStep(*this, "helpbaoxiang", ++iBaoxiangStep);
    guide::setShown(*this, {TAG_HELP_HAND}, false);
    grantExperience(kChestExperience);
    wallet::addStock(ITEM_XUE, 1, wallet::kAssumedStock);
    wallet::addStock(ITEM_JIAN, 1, wallet::kAssumedStock);
}

void LevelScence::showGift() {
    // Set first, since the step is also the number of the text: kGiftShown gives helpzhuangbei_1
    // and kGiftAccepted helpzhuangbei_2.
    iZhuangbeiStep = kGiftShown;
    showStep(*this, "helpzhuangbei", iZhuangbeiStep);
    guide::showMask(*this);

    giftLayer = add(make<Layer>(), kGiftZ);
    const Node* panel = addSprite(*giftLayer, "nomeney_bg.png", windowCentre());
    addOkButton(*giftLayer, *panel, TAG_GIFT_OK);
    // Centres the row on the panel. Five pictures start at -2 and end at 2, so at a scaled width
    // of 70 they stand at -140, -70, 0, 70 and 140.
    float place = -static_cast<float>(kGiftPictures.size() - 1) / 2;
    for (const char* frame : kGiftPictures) {
        Sprite* part = addSprite(*giftLayer, frame, {});
        // Comes before the position, which spaces the pictures by their bounds at the reduced
        // size.
        part->setScale(kGiftScale);
        part->setPosition(panel->position() + Vec2(place++ * part->bounds().width, 0));
    }

    placeHand(*this, Vec2(panel->x(), panel->bounds().y) + kHandFromGiftButton);
    if (Node* hand = guide::piece(*this, TAG_HELP_HAND)) {
        // The hand belongs to the screen and not to the gift's layer, so it has to be lifted above
        // that layer to be seen.
        hand->setZ(kGiftZ + 1);
    }
    UserDefault::saveBoolCf(keys::kHeroNewLook, true);
    // The whole gift is stored with the chest, since a game closed now never shows its OK again.
    wallet::addDiamonds(kGiftDiamonds);
    wallet::addCoins(kGiftCoins);
}

void LevelScence::acceptGift() {
    if (!isFlagSet(keys::kEquipGuide)) {
        return;
    }
    // The pointer is cleared as the layer goes, so it does not outlive the layer.
    std::exchange(giftLayer, nullptr)->remove();
    // From this step on pressHero lets the player through, although the guide's flag is still set.
    // The mask and the hand now lead to that button.
    iZhuangbeiStep = kGiftAccepted;
    showStep(*this, "helpzhuangbei", iZhuangbeiStep);
    guide::showMask(*this, kHeroButton, topRightCorner(sizeOf(kHeroButton)));
    placeHand(*this, size() + kHandFromTopRight, true);
}
