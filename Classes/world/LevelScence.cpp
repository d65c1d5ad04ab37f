/*
 * Builds the level selection of one area and answers its buttons. The building waits behind a
 * loading overlay: onReady schedules lodingRES, which reads the area's records, places the hero's
 * head and a marker for each entry, and adds up the stars as it goes. Star count, prize and guides
 * come after the entries, since they rest on the totals and flags that the entries leave behind.
 * Buttons report through one handler, which picks the action by tag. Stored flags decide which
 * buttons are held while a guide runs.
 */
#include "Classes/world/LevelScence.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "Classes/battle/rules/FightSetup.h"
#include "Classes/comm/Achievements.h"
#include "Classes/comm/CommFunc.h"
#include "Classes/comm/CurrencyBar.h"
#include "Classes/comm/FightTables.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/GuideOverlay.h"
#include "Classes/comm/JavaPart.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/LodingLayer.h"
#include "Classes/comm/ScreenFiles.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/TextFormat.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/comm/Wallet.h"
#include "Classes/world/Areas.h"
#include "Classes/world/Corners.h"
#include "Classes/world/StarCount.h"
#include "engine/Assets.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace {

// Draw order of the screen's own children: the stars lie over the hero's head and the glows over
// the notice, while dialogs at kDialogZ (1000) cover them all.
constexpr int kMenuZ = 2;
constexpr int kButtonZ = 5;
constexpr int kHeroZ = 5;
constexpr int kStarZ = 6;
constexpr int kNoticeZ = 20;
constexpr int kGlowZ = 119;

/// Lets the loading overlay be drawn before the work begins.
constexpr float kLoadDelay = 0.1F;
/// After the building, while the overlay lingers, once the screen's own pictures are decoded.
constexpr float kMonstersReadAfter = 0.3F;
constexpr float kLeaveDelay = 0.1F;

constexpr Vec2 kPanelSize{240, 68};
constexpr float kNameScale = 1.7F;
constexpr float kNameDrop = 5;
constexpr float kStarRise = 10;
constexpr float kArrowAboveStars = 15;

constexpr int kPrizeCoins = 3000;
constexpr int kPrizeDiamonds = 30;

struct Glow {
    const char* file;
    int tag;
};

/// Around an entry that waits for the player, by LEVEL_ENTRY.
constexpr std::array<Glow, 3> kGlows = {{{"lizi_level_guan.plist", TAG_FX_LEVEL},
                                         {"lizi_level_box.plist", TAG_FX_BOX},
                                         {"lizi_level_huifu.plist", TAG_FX_HUIFU}}};

std::string backgroundOf(int areaTag) {
    return fmt::format("level_bg{}.png", areaTag);
}

Vec2 toScreen(Vec2 tablePoint) {
    return tablePointToWindow(tablePoint, windowSize(), CommFunc::getBackgroundScale());
}

}  // namespace

Ref<Scene> LevelScence::scene(int areaTag) {
    assets().purge();
    return sceneOf(make<LevelScence>(areaTag));
}

LevelScence::LevelScence(int areaTag) : iAreaTag(areaTag) {
    listenToBackKey();
    listenToTouches(0);
}

void LevelScence::onEnter() {
    javaPart::displayAD(true);
}

// Nothing is built yet when this returns. For the 0.1 s until lodingRES runs, spTou and
// btnStarPrize are null and the list of markers is empty, so a touch in that time finds no entry
// and never reaches the head.
void LevelScence::onReady() {
    // Decoded while the overlay shows.
    CommFunc::prefetchLargePicture(backgroundOf(iAreaTag));
    LodingLayer::show(*this);
    run(sequence(delay(kLoadDelay), call([this] { lodingRES(); })));
}

void LevelScence::onExit() {
    javaPart::displayAD(false);
    // What was read ahead is kept only on the way into a fight, which can use it; on any other way
    // out it is dropped.
    if (GameManager::sharedGameManager()->getCurrentScene() != SCENE_GAME) {
        monstersAhead_.forget();
    }
}

bool LevelScence::anySet(std::initializer_list<keys::BoolKey> flags, bool fallback) {
    return std::ranges::any_of(flags, [fallback](keys::BoolKey flag) {
        return UserDefault::getBoolCfgByKey(flag, fallback);
    });
}

void LevelScence::lodingRES() {
    // What the building stores (the first entry opened, the hero's place, the stars) goes to the
    // disk in one save: each save waits for it.
    const UserDefault::Transaction oneSave;
    screens::loadSheetsOf(SCENE_LEVEL);
    LodingLayer::report(*this, 0.6F);

    add(CommFunc::getBgSprite(backgroundOf(iAreaTag)));
    Sprite* header = addSprite(*this, "level_head_bg.png", {});
    header->setPosition({width() / 2, height() - header->height() * 2 / 3});
    Menu* menu = add(make<Menu>(), kMenuZ);
    addButtons(*menu);
    const Rect panel = addInformationPanel(*this, {width(), kPanelSize.y / 2}, kPanelSize);

    const auto area = readAreaRecords(iAreaTag);
    LodingLayer::report(*this, 0.7F);
    // Without records the screen still opens with its buttons, but has no head and no markers, and
    // both totals stay 0.
    if (area) {
        iBattleNum = area->fightCount;
        addHero(toScreen(area->start));
        for (const LevelRecord& record : area->entries) {
            addEntry(record);
        }
    }
    LodingLayer::report(*this, 0.8F);
    // Walks the finished list of markers, so it must follow the loop above.
    readMonstersAhead();

    // addEntry has summed iStarNum by now. Stored any earlier, the total would lack the entries
    // still to come.
    UserDefault::saveIntCf(keys::areaStars(iAreaTag), iStarNum);
    addStarCount(*menu, panel);
    addAreaName(*header);
    LodingLayer::report(*this, 0.9F);

    // Needs the flags and the entry point that armGuide set while the entries were added.
    showGuides();
    // The notice appears once: its flag is cleared in the same save as the rest of the building.
    if (isFlagSet(keys::kDifficultiesOpened)) {
        showMessage(CommFunc::getLocalString("graduation"), MSG_NOTICE, kNoticeZ);
        UserDefault::saveBoolCf(keys::kDifficultiesOpened, false);
    }
    LodingLayer::report(*this, 1.0F);
}

// Collects one skeleton id for each fight that is no longer closed, taken from its easy setup.
// Chests and stations are passed over, and so is a fight whose row is missing or yields no setup;
// the screen works without them.
void LevelScence::readMonstersAhead() {
    std::vector<int> groups;
    for (const LevelSprite* marker : ccArrLevelSprite) {
        if (marker->iType != LEVEL_ENTRY_NORMAL || marker->iEntryState == LEVEL_STATE_CLOSED) {
            continue;
        }
        const auto row = readFightRow(false, iAreaTag, marker->iIndex);
        const auto fight = row ? levelFight(*row, DIFF_EASY) : std::nullopt;
        if (fight) {
            groups.push_back(fight->monster.spId);
        }
    }
    monstersAhead_.read(*this, groups, kMonstersReadAfter);
}

void LevelScence::addAreaName(const Node& header) {
    auto* name = add(make<BitmapLabel>(areaName(iAreaTag), "font_map_name.fnt"));
    name->setScale(kNameScale);
    name->setPosition(header.position() - Vec2(0, kNameDrop));
}

void LevelScence::addButtons(Menu& menu) {
    SpriteItem* back = addBackItem(menu, menuHandler());
    back->setTag(TAG_LEVEL_BACK);
    back->setZ(kButtonZ);
    // The bottom bar's hero tab, which is lit here in its normal state.
    SpriteItem* hero = addItem(menu, "btn_scene_hero2.png", "btn_scene_hero1.png", {},
                               TAG_LEVEL_HERO, menuHandler(), kButtonZ);
    hero->setPosition(topRightCorner(hero->size()));
}

void LevelScence::addHero(Vec2 start) {
    spTou = addSprite(*this, "yingxiong_tou.png", {}, kHeroZ);
    const Vec2 stored{UserDefault::getFloatCfgByKey(keys::heroHeadX(iAreaTag), start.x),
                      UserDefault::getFloatCfgByKey(keys::heroHeadY(iAreaTag), start.y)};
    // A stored point that lies outside the present layer, as after a change of window size, gives
    // way to the area's start. Either way placeHero stores the point again.
    placeHero(Rect::at({0, 0}, size()).contains(stored) ? stored : start);
}

// The state comes from visitEntry, so the first entry of a new area is already open when its
// picture, stars and glow are chosen.
void LevelScence::addEntry(const LevelRecord& record) {
    const Vec2 point = toScreen(record.point);
    const int state = visitEntry(iAreaTag, record.index);
    LevelSprite* marker =
        add(LevelSprite::createLevelSprite(LevelSprite::frameFor(record.kind, state), point.x,
                                           point.y, iAreaTag, record.index, record.kind, state));
    marker->setPosition(point);
    if (record.kind == LEVEL_ENTRY_BOX) {
        marker->iCoins = record.coins;
    }
    if (record.kind == LEVEL_ENTRY_NORMAL && state != LEVEL_STATE_CLOSED) {
        addStars(*marker);
    }
    // Only an entry in the open state glows and can arm a guide; a fight that already has its
    // stars does neither. The lookup by kind relies on parseAreaRecords, which lets no kind past
    // LEVEL_ENTRY_HUIFU through.
    if (state == LEVEL_STATE_OPEN) {
        const Glow& glow = kGlows.at(record.kind);
        marker->glow = addParticles(*this, glow.file, point, kGlowZ, glow.tag);
        armGuide(*marker);
    }
    // The place in this list is not the entry's number. Records 1, 2 and 4 take the places 0, 1
    // and 2, so stored keys must be built from iIndex and never from the place.
    ccArrLevelSprite.push_back(marker);
    iStarNum += starsOf(state);
}

// The state picks the picture: 2 gives level_star2.png, and a value outside 1 to 3 gives
// level_star0.png.
void LevelScence::addStars(LevelSprite& marker) {
    Sprite* stars =
        addSprite(*this, fmt::format("level_star{}.png", starsOf(marker.iEntryState)), {}, kStarZ);
    stars->setPosition({marker.x(), marker.bounds().top() + stars->height() / 3 + kStarRise});
    marker.spStar = stars;
    if (marker.iEntryState == LEVEL_STATE_OPEN) {
        Sprite* arrow = add(make<Sprite>(assets().picture("level_jiantou_img.png")), kStarZ);
        arrow->setPosition(stars->position() + Vec2(0, kArrowAboveStars));
        // Rises and falls by the same 10, so the endless loop does not drift.
        arrow->run(forever(sequence(moveBy(0.3F, {0, 10}), moveBy(0.5F, {0, -10}))));
    }
}

// Five fights make a maximum of 15 stars. The prize box has three looks: map_box1 while stars are
// missing, map_box2 with a glow when the prize is due, and map_box3 once it is claimed.
void LevelScence::addStarCount(Menu& menu, const Rect& panel) {
    StarCount count(*this);
    count.show(iStarNum, kStarsPerFight * iBattleNum,
               {panel.x + 2.5F * count.starWidth(), panel.centre().y});

    const char* frame = "map_box1.png";
    if (hasEveryStar()) {
        frame = isPrizeClaimed() ? "map_box3.png" : "map_box2.png";
    }
    btnStarPrize = addItem(menu, frame, frame, {}, TAG_STAR_PRIZE, menuHandler());
    const Node& last = count.maximumLabel();
    btnStarPrize->setPosition(last.position() + Vec2(last.width() + btnStarPrize->width(), 0));
    if (hasEveryStar() && !isPrizeClaimed()) {
        addParticles(*this, "lizi_level_box.plist", btnStarPrize->position(), kGlowZ, TAG_FX_PRIZE);
    }
}

void LevelScence::showMessage(const std::string& text, MSG_KIND kind, int z) {
    add(make<NoMoneyLayer>(text, kind), z);
}

MenuItem::Handler LevelScence::menuHandler() {
    return [this](MenuItem& item) { doMenu(item); };
}

// Buttons of the guides, the gift and the chest reminder arrive here too, since they are given the
// same handler. A new button therefore needs a tag that no other uses; an unknown tag is ignored.
void LevelScence::doMenu(MenuItem& item) {
    switch (item.tag()) {
        case TAG_LEVEL_BACK: pressBack(); break;
        case TAG_LEVEL_HERO: pressHero(); break;
        case TAG_STAR_PRIZE: claimStarPrize(); break;
        case TAG_CHEST_REMINDER_OK: removeChild(TAG_CHEST_REMINDER); break;
        case TAG_HELP_TEXTBOX: pressTextBox(); break;
        case TAG_GIFT_OK: acceptGift(); break;
        default: break;
    }
}

void LevelScence::pressBack() {
    // A flag missing from the save counts as set here and holds the button. kIsSecond is left out
    // because its guide, showWayBack, points at this very button.
    if (anySet({keys::kIsThird, keys::kRecoveryGuide, keys::kChestGuide, keys::kEquipGuide,
                keys::USET_KEY_HELP_KUANGNU_TEACH})) {
        return;
    }
    playEffect(sounds::kButton);
    for (const int tag : {TAG_FX_BOX, TAG_FX_HUIFU, TAG_FX_PRIZE, TAG_FX_LEVEL}) {
        removeChild(tag);
    }
    run(sequence(delay(kLeaveDelay), call([this] { back(); })));
}

void LevelScence::onBackKey() {
    // False when absent, unlike the buttons: a guide that the save lacks never holds the back key.
    if (!anySet({keys::kIsSecond, keys::kIsThird, keys::kRecoveryGuide, keys::kChestGuide,
                 keys::kEquipGuide},
                false)) {
        back();
    }
}

void LevelScence::back() const {
    GameManager::sharedGameManager()->runSceneWithID(SCENE_MAP, iAreaTag);
}

// The hero button is held during guides that want something else first. kIsThird is not asked, as
// its guide leads here, and the equipment guide lets the press through once the gift is accepted.
void LevelScence::pressHero() const {
    const bool giftUnfinished = isFlagSet(keys::kEquipGuide) && iZhuangbeiStep != kGiftAccepted;
    if (!giftUnfinished && !anySet({keys::kIsSecond, keys::kRecoveryGuide, keys::kChestGuide,
                                    keys::USET_KEY_HELP_KUANGNU_TEACH})) {
        GameManager::sharedGameManager()->runSceneWithID(SCENE_HERO, false);
    }
}

bool LevelScence::hasEveryStar() const {
    // Without the first test an area whose records are missing would have 0 of 0 stars and earn
    // the prize.
    return iBattleNum > 0 && iStarNum == kStarsPerFight * iBattleNum;
}

bool LevelScence::isPrizeClaimed() const {
    return UserDefault::getBoolCfgByKey(keys::areaPrizeClaimed(iAreaTag), false);
}

// The box can be pressed at any time, so both conditions are checked again here.
void LevelScence::claimStarPrize() {
    if (!hasEveryStar() || isPrizeClaimed()) {
        return;
    }
    playEffect(sounds::kChest);
    // The claimed flag, the diamonds and the coins reach the disk in one save, so a game closed in
    // between cannot keep one without the others.
    const UserDefault::Transaction oneSave;
    UserDefault::saveBoolCf(keys::areaPrizeClaimed(iAreaTag), true);
    wallet::addDiamonds(kPrizeDiamonds);
    wallet::earnCoins(kPrizeCoins);
    btnStarPrize->setPictures("map_box3.png", "map_box3.png");
    showMessage(
        formatText(CommFunc::getLocalString("tip_star_prize"), kPrizeCoins, kPrizeDiamonds));
    achievements::add(ACHIEVE_FIRST_STAR_PRIZE, 1, this);
    removeChild(TAG_FX_PRIZE);
}
