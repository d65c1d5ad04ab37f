/// The level selection's entries: the tap, the hero's jump, and what each kind of entry does.

#include <algorithm>
#include <array>
#include <utility>

#include "Classes/comm/Achievements.h"
#include "Classes/comm/CommFunc.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/TextFormat.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/comm/Wallet.h"
#include "Classes/comm/Widgets.h"
#include "Classes/world/DifficultLayer.h"
#include "Classes/world/LevelScence.h"

using namespace engine;

namespace {

// Shifts the head off the entry's point so that it does not cover the marker; the stored point
// leaves this out.
constexpr Vec2 kHeroOffset{-15, 30};
/// Each half of a jump: the head shrinks away, then grows on the entry.
constexpr float kHalfJumpSeconds = 0.3F;

/// The place in the first area's list of the fight that follows its chest.
constexpr std::size_t kFightAfterFirstChest = 4;
constexpr int kReminderZ = 20;
constexpr int kReminderBackdrop = 127;

/// What a recovery station refills, and up to what.
constexpr std::array<std::pair<keys::FloatKey, keys::FloatKey>, 3> kRefills = {
    {{keys::kHeroBlood, keys::kHeroBloodMax},
     {keys::kHeroArmour, keys::kHeroArmourMax},
     {keys::kHeroMana, keys::kHeroManaMax}}};

// Reads the state from the save rather than from the marker, whose iEntryState dates from when the
// screen was built or the entry was used up.
int storedState(const LevelSprite& marker) {
    return UserDefault::getIntCfgByKey(keys::entryState(marker.iArea, marker.iIndex),
                                       LEVEL_STATE_CLOSED);
}

}  // namespace

// Marks the entry under the finger; onTouchEnded starts the jump if the finger lifts on it. No
// touch is taken while the head is moving, nor, during a guide, one away from the guide's entry.
bool LevelScence::onTouchBegan(const Touch& touch) {
    const bool guided = isGuiding();
    if (bMoving || (guided && !guideAllowsTouch(touch.point))) {
        return false;
    }
    for (LevelSprite* marker : ccArrLevelSprite) {
        // A marker keeps bTouched when the finger lifts elsewhere. During a guide it must be
        // accepted again, because a touch that falls through the loop is refused then.
        if (marker->isInside(touch.point) && isReachable(marker->iEntryState) &&
            (guided || !marker->bTouched)) {
            marker->bTouched = true;
            return true;
        }
    }
    // Without a guide a touch on empty ground is taken too; it simply finds no marker when it
    // ends.
    return !guided;
}

void LevelScence::onTouchEnded(const Touch& touch) {
    const auto hit = std::ranges::find_if(ccArrLevelSprite, [&](const LevelSprite* marker) {
        return marker->bTouched && marker->isInside(touch.point);
    });
    if (hit == ccArrLevelSprite.end()) {
        return;
    }
    iTouchIndex = static_cast<std::size_t>(hit - ccArrLevelSprite.begin());
    // Blocks further touches until touDaEnd. The two callbacks read iTouchIndex 0.3 s and 0.6 s
    // from now, so it must not change before then.
    bMoving = true;
    playEffect(sounds::kButton);
    spTou->run(sequence(scaleTo(kHalfJumpSeconds, 0.0F), call([this] { touXiaoEnd(); }),
                        scaleTo(kHalfJumpSeconds, 1.0F), call([this] { touDaEnd(); })));
}

void LevelScence::placeHero(Vec2 point) {
    // Only the picture gets the offset. For the point (200, 300) the head stands at (185, 330)
    // while 200 and 300 are stored. Storing the shifted place would move the head further with
    // each visit, since addHero passes the stored point back in.
    spTou->setPosition(point + kHeroOffset);
    const UserDefault::Transaction oneSave;
    UserDefault::saveFloatCf(keys::heroHeadX(iAreaTag), point.x);
    UserDefault::saveFloatCf(keys::heroHeadY(iAreaTag), point.y);
}

// Runs between the two halves of the jump, when the head has scale 0, so the change of place is
// not seen.
void LevelScence::touXiaoEnd() {
    const LevelSprite& marker = *ccArrLevelSprite[iTouchIndex];
    placeHero({marker.fX, marker.fY});
}

void LevelScence::touDaEnd() {
    LevelSprite& marker = *ccArrLevelSprite[iTouchIndex];
    switch (marker.iType) {
        case LEVEL_ENTRY_NORMAL: offerFight(marker); break;
        case LEVEL_ENTRY_BOX: openChest(marker); break;
        case LEVEL_ENTRY_HUIFU: useStation(marker); break;
    }
    // Released only after the entry has acted, so a second tap cannot use the same chest or
    // station twice.
    marker.bTouched = false;
    bMoving = false;
}

void LevelScence::offerFight(const LevelSprite& marker) {
    const int state = storedState(marker);
    // The place is tested before the list is read at the place before it, which keeps that index
    // from going below 0. While the chest there is still open, a tap on this fight brings the
    // reminder instead of the difficulty choice, and does so again until the chest is used.
    const bool passesFirstChest =
        iAreaTag == kFirstArea && iTouchIndex == kFightAfterFirstChest &&
        state == LEVEL_STATE_OPEN &&
        storedState(*ccArrLevelSprite[iTouchIndex - 1]) == LEVEL_STATE_OPEN;
    if (passesFirstChest) {
        showChestReminder();
    } else {
        add(DifficultLayer::create(iAreaTag, marker.iIndex, state), kDialogZ);
    }
}

void LevelScence::showChestReminder() {
    constexpr const char* kRule = "equip_upgrade_line.png";
    const auto aboveCentre = [](float rise) { return windowCentre() + Vec2(0, rise); };

    // The tag is how doMenu finds the reminder again when its OK is pressed.
    Layer& reminder = *add(make<Layer>(), kReminderZ, TAG_CHEST_REMINDER);
    reminder.add(make<ColourLayer>(kBlack, kReminderBackdrop));
    const Node* panel = addSprite(reminder, "equip_upgrade_bg.png", windowCentre());
    addOkButton(reminder, *panel, TAG_CHEST_REMINDER_OK);

    addLabel(reminder, CommFunc::getLocalString("chest_reminder_title"), {50, colours::kGold},
             aboveCentre(100));
    const Node* rule = addSprite(reminder, kRule, aboveCentre(70));
    wrapLabel(
        *addLabel(reminder, CommFunc::getLocalString("chest_reminder_text"), {26}, aboveCentre(10)),
        rule->width(), 3);
    addSprite(reminder, kRule, aboveCentre(-40));
    addLabel(reminder, CommFunc::getLocalString("chest_reminder_hint"), {24, colours::kGold},
             aboveCentre(-80));
}

// Centres the button on the panel's lower edge and lays its text over it as a separate label. The
// tag alone decides what doMenu does with the press.
void LevelScence::addOkButton(Node& dialog, const Node& panel, int tag) {
    const Vec2 lowerEdge{panel.x(), panel.bounds().y};
    addItem(*dialog.add(make<Menu>()), kButtonFrame, kButtonPressedFrame, lowerEdge, tag,
            menuHandler());
    addLabel(dialog, CommFunc::getLocalString("btn_queding"), {25}, lowerEdge);
}

// Save, marker and picture change together: isReachable looks at the marker for the rest of this
// visit, and the next visit reads the save.
void LevelScence::useUp(LevelSprite& marker) {
    playEffect(sounds::kChest);
    UserDefault::saveIntCf(keys::entryState(marker.iArea, marker.iIndex), LEVEL_STATE_USED);
    marker.iEntryState = LEVEL_STATE_USED;
    marker.setFrame(LevelSprite::frameFor(marker.iType, LEVEL_STATE_USED));
    if (marker.glow) {
        marker.glow->remove();
    }
}

void LevelScence::openChest(LevelSprite& marker) {
    const UserDefault::Transaction oneSave;
    useUp(marker);
    wallet::earnCoins(marker.iCoins);
    // Must be asked before advanceGuidesAtChest, which shows the gift and so makes isGiftDue
    // false. When the gift is due its own panel takes the place of this message.
    if (!isGiftDue()) {
        showMessage(formatText(CommFunc::getLocalString("tip_openchest"), marker.iCoins),
                    iAreaTag == kFirstArea ? MSG_EQUIP_HELP : MSG_NOTICE);
    }
    advanceGuidesAtChest();
    achievements::add(ACHIEVE_FIRST_CHEST, 1, this);
}

void LevelScence::useStation(LevelSprite& marker) {
    const UserDefault::Transaction oneSave;
    useUp(marker);
    // Sets each value to its stored maximum, whatever was left: 40 of 100 becomes 100.
    for (const auto& [value, maximum] : kRefills) {
        UserDefault::saveFloatCf(value, UserDefault::getFloatCfgByKey(maximum));
    }
    showMessage(CommFunc::getLocalString("tip_recovery"));
    achievements::add(ACHIEVE_FIRST_STATION, 1, this);
}
