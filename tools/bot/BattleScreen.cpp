/*
 * Plays one fight by tapping and dragging as a person would. Each pass of the loop in playFight
 * first looks for a lesson's text box. With a lesson up, followLesson does what its text asks;
 * otherwise readTurn gathers the state of the battle, chooseMove picks a move from it and makeMove
 * turns that into taps or a drag. The loop then waits until the hero may act again or the fight is
 * decided. leaveResult belongs directly after playFight, because it takes whatever screen is up as
 * the result screen.
 */
#include "tools/bot/BattleScreen.h"

#include <algorithm>

#include "Classes/battle/GameScene.h"
#include "Classes/battle/dialogs/RecoveryDialog.h"
#include "Classes/battle/hud/ItemDrawer.h"
#include "Classes/battle/hud/SkillBar.h"
#include "Classes/battle/rules/BoardGeometry.h"
#include "Classes/battle/tutorials/GuidedTutorial.h"
#include "Classes/comm/CommFunc.h"
#include "Classes/comm/GuideOverlay.h"
#include "Classes/comm/JiNeng.h"
#include "Classes/results/ResultScreen.h"
#include "engine/text/Label.h"
#include "tools/bot/MagicScreen.h"

using namespace engine;

namespace bot {
namespace {

/// A fight that takes more actions than this is going nowhere.
constexpr int kMostActions = 2000;
/// In seconds. The bot does not hurry while it is being taught.
constexpr float kLessonPause = 0.5f;
// Waited before the drawer's position is read and again after the tap that opens it, so that
// neither is judged in mid-movement.
constexpr float kDrawerSeconds = 0.2f;

void drawLink(Player& player, std::span<const int> cells) {
    std::vector<Vec2> points;
    std::ranges::transform(cells, std::back_inserter(points), board::centre);
    player.drag(points);
}

// Compares the shown text with the translation of each key, so a lesson is recognised in whatever
// language the game runs. Rewording a string does no harm, but renaming its key does.
bool lessonSays(const Player& player, std::initializer_list<const char*> keys) {
    const std::string& text = player.find<Label>(TAG_HELP_TEXT).text();
    return std::ranges::count(keys, text, CommFunc::getLocalString) > 0;
}

/// The link that the lesson on the screen asks for; empty when it asks for something else.
Link taughtLink(const Player& player, const GameScene& battle) {
    if (lessonSays(player, {"first_1", "first_3", "first_4", "tow_help_0"})) {
        return {std::begin(taught::kShortChain), std::end(taught::kShortChain)};
    }
    if (lessonSays(player, {"four_help_4", "helpkuangnu_game_2"})) {
        return {std::begin(taught::kLongChain), std::end(taught::kLongChain)};
    }
    // This lesson has no fixed chain: the link is searched for on the board as it stands.
    return lessonSays(player, {"tow_help_1"}) ? longestLink(battle.view(), SNAME_ELE_LAN) : Link{};
}

/// Does what the text asks: a tap on it, a link, or a tap where the hand points.
void followLesson(Player& player, const GameScene& battle) {
    // The order matters: texts that only want a tap come first, then those that want a link. What
    // remains is taken to have a hand that points at the target.
    if (player.sees(TAG_HELP_ARROW) ||
        lessonSays(player, {"first_2", "three_help_6", "four_help_0"})) {
        player.tap(player.find(TAG_HELP_TEXTBOX));
    } else if (const Link link = taughtLink(player, battle); !link.empty()) {
        drawLink(player, link);
    } else {
        player.tap(pointedAt(player.find(TAG_HELP_HAND)));
    }
}

Turn readTurn(const GameScene& battle) {
    const Hero& hero = battle.hero();
    Turn turn{.fight = battle.view(),
              .attackPeriod = battle.boss().stats().iRoundHit,
              .critical = hero.striker().critical,
              .magics = Hero::magics(),
              .skills = {}};
    for (int id = 0; id < kActiveMagicCount; ++id) {
        const auto magic = static_cast<HERO_ZHUDONG>(id);
        if (hero.magicRounds[magic] == 1) {
            turn.magics.active[magic].reset();  // Its icon is gone: it ends before the move acts.
        }
        // A magic without a place on the skill bar cannot be tapped, so it is not offered as a
        // move.
        if (battle.skills().placeOf(magic)) {
            turn.skills.push_back({magic, magicLevel(ZHUDONG_SCENE, magic),
                                   JiNeng::getJiNeng()->iZhudongMagic[magic],
                                   SkillBar::canCast(hero, magic)});
        }
    }
    if (battle.tutorial().isRunning()) {
        turn.skills.clear();  // Its free rounds are for links.
        return turn;
    }
    for (int item = 0; item < kItemCount; ++item) {
        turn.stock[item] = wallet::stock(static_cast<ITEM_TYPE>(item));
    }
    return turn;
}

// Whether the drawer is open is told by the item's icon: if its centre lies outside the place it
// has in an open drawer, the drawer is tapped first. The place is that of the open drawer in both
// cases, so it stays valid for the last tap.
void useItem(Player& player, const GameScene& battle, ITEM_TYPE item) {
    player.wait(kDrawerSeconds);
    const Rect place = battle.drawer().openPlace(item);
    if (!place.contains(player.find(TAG_ITEM_DUN + item).windowBounds().centre())) {
        player.tap(battle.drawer().closedPlace().centre());
        player.wait(kDrawerSeconds);
    }
    player.tap(place.centre());
}

void makeMove(Player& player, const GameScene& battle, const Move& move) {
    if (const auto* magic = std::get_if<HERO_ZHUDONG>(&move)) {
        player.tap(battle.skills().placeOf(*magic).value_or(Vec2{}));
    } else if (const auto* item = std::get_if<ITEM_TYPE>(&move)) {
        // An empty link is the sign that no move was found, so it ends the run instead of being
        // drawn.
        useItem(player, battle, *item);
    } else if (const Link& link = std::get<Link>(move); !link.empty()) {
        drawLink(player, link);
    } else {
        player.giveUp("the board has no link, and there is no other move");
    }
}

// The offer does not come up in every fight, so the wait ends on either the dialog or the hero's
// turn. An offer that the purse cannot pay for is declined.
void answerRecoveryOffer(Player& player, const GameScene& battle) {
    player.waitUntil("the fight to begin",
                     [&] { return battle.isWaiting() || battle.child(TAG_RECOVER_DIALOG); });
    if (battle.child(TAG_RECOVER_DIALOG)) {
        const bool affordable = wallet::canAfford(RecoveryDialog::price());
        player.tap(player.find(affordable ? TAG_RECOVER_OK : TAG_RECOVER_GIVEUP));
    }
}

}  // namespace

FightResult playFight(Player& player, Style style, std::mt19937& chance) {
    player.waitFor(SCENE_GAME);
    // Held for the whole fight, because the battle is still read after the last move.
    const Ref<GameScene> battle{&player.find<GameScene>()};
    FightResult result{.taught = battle->tutorial().isRunning()};
    answerRecoveryOffer(player, *battle);

    // A decided fight counts too; otherwise the wait after the last move could go on for a turn
    // that never comes.
    const auto mayAct = [&] { return battle->isWaiting() || battle->isDecided(); };
    for (int actions = 0; !battle->isDecided(); ++actions) {
        if (actions == kMostActions) {
            player.giveUp("the fight does not end");
        }
        if (player.sees(TAG_HELP_TEXTBOX)) {
            followLesson(player, *battle);
        } else {
            makeMove(player, *battle, chooseMove(readTurn(*battle), style, chance));
        }
        if (battle->tutorial().isRunning()) {
            player.wait(kLessonPause);
        }
        player.waitUntil("the player's turn", mayAct);
    }
    // Read before the wait for the result screen. Any final state other than a win counts as a
    // defeat.
    result.rounds = battle->view().round;
    result.won = battle->view().state == STATE_GAME_Win;
    player.waitFor(result.won ? SCENE_WIN : SCENE_FAIL);
    return result;
}

void leaveResult(Player& player) {
    constexpr int kMostTaps = 30;
    const SCENE_ID result = player.screen();
    // Noted before the first tap, since the hand belongs to this screen and the answer is needed
    // again once the screen is gone.
    const bool guided = player.sees(TAG_HELP_HAND);
    // After a win the buttons react only once the experience has been counted.
    for (int taps = 0; player.screen() == result; ++taps) {
        if (taps == kMostTaps) {
            player.giveUp("the result screen cannot be left");
        }
        // One tap a second, so the screen has about 30 seconds to react before the bot gives up.
        player.wait(1);
        const int button = guided ? TAG_FINISH_BTN_MAGIC : TAG_FINISH_BTN_NEXT;
        player.tap(result == SCENE_WIN ? player.find<MenuItem>(button)
                                       : player.find(TAG_FINISH_TITLE));
    }
    player.settle();
    if (guided) {
        followMagicGuide(player);
    }
    player.dismissMessages();
}

}  // namespace bot
