/*
 * Carries out the bot's errands outside a fight: starting fights and dungeon runs, using an area's
 * entries and collecting prizes. Apart from the very first fight, which begins at the title, the
 * way there is left to goTo and goToArea. Where something is used or claimed, the function then
 * waits for the game's own state to change, not for a picture on the screen.
 */
#include "tools/bot/WorldScreens.h"

#include "Classes/comm/Achievements.h"
#include "Classes/comm/GuideOverlay.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/world/DifficultLayer.h"
#include "Classes/world/FubenScence.h"
#include "Classes/world/LevelScence.h"
#include "Classes/world/MainScene.h"
#include "tools/bot/HeroScreen.h"
#include "tools/bot/Travel.h"

using namespace engine;

namespace bot {
namespace {

constexpr int kMostGuideTexts = 10;
constexpr float kTaskSlideSeconds = 1;

void tapEntry(Player& player, int areaTag, int entry) {
    goToArea(player, areaTag);
    player.tap(player.find<LevelSprite>(entry));
}

void readGuide(Player& player) {
    // Ten taps are allowed. A text that still shows after the tenth makes the bot give up instead
    // of tapping for ever.
    for (int texts = 0; player.sees(TAG_HELP_TEXTBOX); ++texts) {
        if (texts == kMostGuideTexts) {
            player.giveUp("the guide does not end");
        }
        player.tap(player.find(TAG_HELP_TEXTBOX));
    }
}

}  // namespace

void startFirstFight(Player& player) {
    player.waitFor(SCENE_MAIN);
    player.tap(player.find<MenuItem>(TAG_MAIN_PLAY));
}

void startFight(Player& player, int areaTag, int entry, DIFFICULTY difficulty) {
    tapEntry(player, areaTag, entry);
    player.waitUntil("the difficulties", [&] { return player.sees<DifficultLayer>(); });
    // The difficulty is added to the first button's tag, so the tags must follow the order of
    // DIFFICULTY.
    player.tap(*player.find<DifficultLayer>().child(TAG_DIFF_EASY + difficulty));
}

void startDungeonRun(Player& player, int dungeon, int task) {
    goTo(player, SCENE_FUBEN);
    // Dungeons count from 1 and rows from 0: dungeon 3 is row 2.
    player.tap(player.scrollToRow(dungeon - 1));
    player.wait(kTaskSlideSeconds);
    player.tap(player.find<MenuItem>(TAG_FUBEN_TASK + task));
}

void useEntry(Player& player, int areaTag, int entry) {
    tapEntry(player, areaTag, entry);
    const LevelSprite& marker = player.find<LevelSprite>(entry);
    player.waitUntil("the entry to be used",
                     [&] { return marker.iEntryState == LEVEL_STATE_USED; });
    player.dismissMessages();
    // A gift has to be accepted and brings the equipment guide; without one, there may be plain
    // guide texts to tap away.
    if (const Node* accept = player.sees(TAG_GIFT_OK)) {
        player.tap(*accept);
        followEquipmentGuide(player);
    } else {
        readGuide(player);
    }
}

void claimStarPrize(Player& player, int areaTag) {
    goToArea(player, areaTag);
    player.tap(player.find<MenuItem>(TAG_STAR_PRIZE));
    player.waitUntil("the star prize", [areaTag] {
        return UserDefault::getBoolCfgByKey(keys::areaPrizeClaimed(areaTag), false);
    });
    player.dismissMessages();
}

void claimAchievements(Player& player) {
    if (achievements::claimableCount() == 0) {
        return;
    }
    goTo(player, SCENE_MAIN);
    player.tap(player.find<MenuItem>(TAG_MAIN_SUCCEED));
    player.waitFor(SCENE_SUCCESS);
    for (int row = 0; row < kAchievementCount; ++row) {
        const auto waits = [row] {
            return achievements::state(static_cast<ACHIEVE_ID>(row)) == ACHIEVE_REACHED;
        };
        if (waits()) {
            // The row number serves three times: as the achievement's id, as the row to scroll to
            // and as the tag of the child to tap. Afterwards the same test, negated, tells that
            // the reward has been taken.
            player.tap(*player.scrollToRow(row).child(row));
            player.waitUntil("the reward", std::not_fn(waits));
        }
    }
}

}  // namespace bot
