/*
 * Builds a table of screens, each with scripts that drive a running game through a `Device`. A
 * script stores the values a screen should meet, opens the screen by command and then taps, holds
 * or scrolls. The order matters, because what is stored after opening may come too late for the
 * screen. Nothing here asserts: the small helpers look for a dialog, table or button and go on
 * without it when none is shown. Fight scripts act through `onTurn`, which lets the game run until
 * it waits for the player.
 */
#include "tests/play/Visits.h"

#include <fmt/ranges.h>

#include "Classes/battle/Boss.h"
#include "Classes/battle/GameScene.h"
#include "Classes/battle/Hero.h"
#include "Classes/battle/hud/SkillBar.h"
#include "Classes/battle/rules/BoardGeometry.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/JiNeng.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/MagicTable.h"
#include "Classes/comm/ModalLayer.h"
#include "Classes/hero/MagicTreeLayer.h"
#include "Classes/world/AboutLayer.h"
#include "Classes/world/FubenScence.h"
#include "Classes/world/LevelRecords.h"
#include "Classes/world/LevelScence.h"
#include "Classes/world/LevelSprite.h"
#include "engine/widgets/TableView.h"
#include "tools/monkey/PlainPlayer.h"
#include "tools/monkey/Saves.h"
#include "tools/monkey/Targets.h"

using namespace engine;
using namespace monkey;

namespace {

// Waits are counted in frames, sixty to a second, so `kSecond / 3` is 20 of them.
constexpr int kSecond = 60;

void open(Device& device, SCENE_ID scene, const std::vector<int>& arguments = {}) {
    // The plus turns the enumerator into a plain number for the formatter. Opening the game scene
    // with 0, 208, 1 sends that scene's number followed by "0 208 1". The wait keeps later
    // look-ups from meeting the old screen.
    device.command(fmt::format("scene {} {}", +scene, fmt::join(arguments, " ")));
    device.waitWhileBusy();
}

void tap(Device& device, Vec2 point) {
    device.tap(point);
    device.wait(kSecond);
}

void tapTagged(Device& device, int tag) {
    // Of several nodes with the tag, the last one listed is tapped. A tag that is not shown is no
    // error.
    if (const Points places = tagged(device.scene(), tag); !places.empty()) {
        tap(device, places.back());
    }
}

/// Explanations are shown only under the finger.
void hold(Device& device, Vec2 point) {
    // The frame between the two calls lets the game react to the finger. The touch then ends in a
    // cancel, not in the lift that would complete a tap.
    device.director().touchDown(point);
    device.wait(1);
    device.director().touchCancel();
}

/// Presses a dialog's first button, which buys or confirms, and clears away one that stays.
void confirm(Device& device) {
    if (Node* dialog = topDialog(device.scene()); dialog && !buttons(*dialog).empty()) {
        tap(device, buttons(*dialog).front());
    }
    // The dialog is looked up again because the tap let the game run for a second, in which the
    // first one may have gone. A dialog that the tap has opened is removed here too, as is one
    // without buttons.
    if (Node* dialog = topDialog(device.scene())) {
        dialog->remove();
    }
}

/// Calls `atEachStop` on the way down the screen's table.
void scrollThrough(
    Device& device, const std::function<void()>& atEachStop = [] {}) {
    constexpr float kStep = 400;
    // The table is fetched anew at each stop, since the callback may have rebuilt the screen.
    // Without a table the loop ends at once.
    for (int stop = 0; !shown<TableView>(device.scene()).empty(); ++stop) {
        TableView& table = *shown<TableView>(device.scene()).front();
        // This is negative when the content is taller than the view. A view of 800 on content of
        // 1700 starts at -900 and stops at -500, -100 and 0. Shorter content gives a positive
        // value, which the minimum below turns into a single stop at 0.
        const float top = table.height() - table.container()->height();
        const float offset = std::min(top + kStep * static_cast<float>(stop), 0.0F);
        table.setOffset({0, offset});
        device.wait(1);
        atEachStop();
        // The exact comparison is sound, because at the end `std::min` returns the literal zero
        // itself.
        if (offset == 0) {
            return;
        }
    }
}

void visitTitle(Device& device) {
    open(device, SCENE_MAIN);
    device.wait(kSecond);
    confirm(device);
    // The layer is put straight onto the scene, so showing it depends on no button.
    device.scene().add(make<AboutLayer>());
    device.wait(1);
}

/// Opens the area's chests and stations again, and taps them, a fight and the star prize.
void visitArea(Device& device, int area) {
    // An area whose records cannot be read counts as one without entries; the screen is still
    // opened.
    const AreaRecords records = readAreaRecords(area).value_or(AreaRecords{});
    // Areas up to the one after the first keep the entry states that the save holds.
    const bool hasGuides = area <= kFirstArea + 1;
    for (const LevelRecord& entry : records.entries) {
        if (entry.kind != LEVEL_ENTRY_NORMAL && !hasGuides) {
            // Stored before the scene is opened below, so that its entries are built in the open
            // state.
            device.store().setInt(keys::entryState(area, entry.index), LEVEL_STATE_OPEN);
        }
    }
    open(device, SCENE_LEVEL, {area});
    tapTagged(device, TAG_STAR_PRIZE);
    confirm(device);
    for (const LevelSprite* entry : shown<LevelSprite>(device.scene())) {
        // The entry with index 1 is tapped whatever its state, so there is a tap even where
        // nothing is open.
        if (entry->iEntryState == LEVEL_STATE_OPEN || entry->iIndex == 1) {
            tap(device, entry->position());
            confirm(device);
        }
    }
}

void visitDungeons(Device& device, int freeRuns) {
    constexpr Vec2 kFirstRow{320, 700};
    device.store().setInt(keys::dungeonFreeRuns(1, 0), freeRuns);
    open(device, SCENE_FUBEN);
    scrollThrough(device);
    // Scrolling has left the table at its far end. Opening the screen again brings back the first
    // row for the fixed point below.
    open(device, SCENE_FUBEN);
    tap(device, kFirstRow);
    // The places are points, not nodes, so they stay usable while the taps change the screen.
    for (const Vec2& task : tagged(device.scene(), TAG_FUBEN_TASK)) {
        device.tap(task);
    }
    device.wait(1);  // The fight has its own visits, and need not load.
}

/// Upgrades each part that comes into view.
void visitHero(Device& device) {
    open(device, SCENE_HERO, {1});
    scrollThrough(device, [&] {
        for (int row = 0; row < kEquipCount; ++row) {
            // A row that is out of view may have no cell, hence the null check below. The table is
            // fetched for each row because the purchase before it let the game run on.
            const TableCell* cell = shown<TableView>(device.scene()).front()->cell(row);
            // A part this near the lower edge is passed over at this stop; a further stop can
            // bring it higher.
            if (cell && cell->child(row)->windowBounds().y > 150) {
                tap(device, cell->child(row)->windowBounds().centre());
                confirm(device);
            }
        }
    });
}

/// Holds a finger on each magic's dialog for the next level's text, and upgrades a few.
void visitMagics(Device& device, MAGIC_KIND kind) {
    open(device, SCENE_MAGIC, {kind, 1});
    for (int magic = 0; magic < magicCount(kind); ++magic) {
        for (const MagicTreeLayer* tree : shown<MagicTreeLayer>(device.scene())) {
            tap(device, tree->positionOf(magic));
        }
        if (Node* dialog = topDialog(device.scene())) {
            for (const Vec2& place : things(*dialog)) {
                hold(device, place);
            }
            // Magics 0, 5, 10 and so on are confirmed. For the others the dialog is only removed,
            // which clears the way to the next tap on the tree.
            magic % 5 == 0 ? confirm(device) : dialog->remove();
        }
    }
}

void visitShop(Device& device) {
    open(device, SCENE_SHOP, {0, 0});
    // Both natives are called while a shop screen is up. The wait gives the first a frame to take
    // effect; the scrolling does so for the second.
    device.command("native payBackDaoju");
    device.wait(1);
    open(device, SCENE_SHOP, {1, 0});
    device.command("native payBack 0");
    scrollThrough(device);
}

void visitAchievements(Device& device) {
    open(device, SCENE_SUCCESS);
    tapTagged(device, 0);
    scrollThrough(device);
}

/// Waits for the player's turn, and then acts, unless the fight is over or never began.
void onTurn(Device& device, const std::function<void(GameScene&)>& act) {
    constexpr int kMostGlances = 30;
    // The glance comes before the wait, so a turn that is ready is used without running a frame.
    // Thirty glances of 20 frames make ten seconds, and more when recovery is tapped, as each such
    // tap waits a further second. When they run out, `act` is silently left out.
    for (int glance = 0; glance < kMostGlances && GameScene::loaded(); ++glance) {
        if (GameScene::loaded()->isWaiting()) {
            return act(*GameScene::loaded());
        }
        device.wait(kSecond / 3);
        // A recovery button in view is pressed, so that a beaten hero does not use up all the
        // glances.
        tapTagged(device, TAG_RECOVER_OK);
    }
}

void playRounds(Device& device, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        onTurn(device, [&](GameScene&) { playLink(device); });
    }
}

void knockOut(Device& device) {
    // One hit of ten million stands in for playing the fight out. It waits for the turn like any
    // other move.
    onTurn(device, [](GameScene& battle) { battle.boss().bossHited(10'000'000); });
}

Vec2 skillButton(const GameScene& battle) {
    // With no button for the slot this gives the origin, and callers touch there instead of
    // failing.
    return battle.skills().placeOf(JiNeng::getJiNeng()->iZhudongSlot[0]).value_or(Vec2{});
}

void visitFight(Device& device) {
    open(device, SCENE_GAME, {0, 208, 1, DIFF_EASY});
    playRounds(device, 2);
    // Each step asks for the turn again, so the item is used only after the skill has run its
    // course and the game waits once more.
    onTurn(device, [&](GameScene& battle) { device.tap(skillButton(battle)); });
    onTurn(device, [&](GameScene& battle) { battle.doMenu(TAG_ITEM_XUE); });
    device.director().pressBack();
    device.wait(1);
    knockOut(device);
    device.wait(5 * kSecond);
}

/// At hell all five monsters of the area's group come on.
void visitMonsters(Device& device, int area) {
    open(device, SCENE_GAME, {0, area, 1, DIFF_HELL});
    // Starting from 1 makes one knock-out fewer than the group has monsters: a group of five sees
    // four fall. The last gets its round after the loop and is left standing.
    for (int monster = 1; monster < kGroupSize; ++monster) {
        playRounds(device, 1);
        knockOut(device);
    }
    playRounds(device, 1);
}

void visitCast(Device& device, int magic) {
    constexpr Vec2 kHero{160, 860};
    // The slot is filled before the fight opens, because `skillButton` finds its place by the
    // magic in that slot.
    device.store().setInt(keys::kActiveSlot[0], magic);
    open(device, SCENE_GAME, {0, 208, 1, DIFF_HELL});
    onTurn(device, [&](GameScene& battle) {
        hold(device, skillButton(battle));
        device.tap(skillButton(battle));
    });
    // By the next turn the cast is over, and a finger on the hero brings up what it has left
    // there. The rounds after it let lasting effects run on.
    onTurn(device, [&](GameScene&) { hold(device, kHero); });
    playRounds(device, 3);
}

void visitMarks(Device& device) {
    constexpr Vec2 kMonster{480, 860};
    open(device, SCENE_GAME, {0, 102, 1, DIFF_HELL});
    onTurn(device, [&](GameScene& battle) {
        for (int cell = 0; cell < board::kCellCount; cell += 4) {
            // Cells 0, 4, 8, 12 and 16 get the types 0, 1, 2, 3 and 0 again, so the four types
            // take turns over the board.
            battle.sendMagic(static_cast<MAGIC_TYPE>(cell / 4 % 4), cell);
        }
        // These cells are all odd and the next one is 2, so none of them coincides with the
        // multiples of four marked above.
        for (const int cell : {1, 7, 17, 23, 33, 39, 49, 51}) {
            battle.tileAt(cell).curse();
        }
        battle.tileAt(2).lock();
        battle.boss().stun(2);
        hold(device, kMonster);
        for (int cell = 0; cell < board::kCellCount; ++cell) {
            hold(device, board::centre(cell));
        }
    });
    for (int round = 0; round < 8; ++round) {
        // Adds 0 to 3 to the first tag, so eight rounds use each of four consecutive item tags
        // twice.
        onTurn(device, [&](GameScene& battle) { battle.doMenu(TAG_ITEM_DUN + round % 4); });
    }
}

void visitRecovery(Device& device) {
    device.store().setBool(keys::kHeroNewLook, false);
    // With so little blood left, a single round can bring up the recovery prompt, which `onTurn`
    // answers.
    device.store().setFloat(keys::kHeroBlood, 1);
    open(device, SCENE_GAME, {1, 5, 0, DIFF_EASY});
    playRounds(device, 1);
}

void visitWin(Device& device, bool dungeon) {
    // Added to what the save holds, and before the scene opens, so that the win screen has the
    // gain to show.
    device.store().add(keys::kHeroExperience, 1'000'000);
    open(device, SCENE_WIN, {dungeon, dungeon ? 45 : 208, 1, 12, 4, DIFF_HELL, 1});
    for (int second = 0; second < 6; ++second) {
        device.wait(kSecond);
    }
}

Visit opening(SCENE_ID scene, const std::vector<int>& arguments = {}) {
    // Captures by value, since the visit runs long after the arguments of this call are gone.
    return [=](Device& device) { open(device, scene, arguments); };
}

// `Value` is deduced from the function and from the argument, so the two types must agree exactly.
template <class Value>
Visit with(void (*visit)(Device&, Value), Value value) {
    return [=](Device& device) { visit(device, value); };
}

/// The visit, after storing a value under each of the keys.
Visit after(const std::vector<std::string>& keys, int value, const Visit& visit) {
    // The values are written when the visit runs, not when it is built. When calls are nested, the
    // outer keys are stored first.
    return [=](Device& device) {
        for (const std::string& key : keys) {
            device.store().setInt(key, value);
        }
        visit(device);
    };
}

std::vector<Visit> areaVisits() {
    // Area 202 leads because the first visit should show the most. It comes round again if the
    // list of areas holds it.
    std::vector<Visit> visits = {with(visitArea, 202)};
    for (const int area : areaTags()) {
        visits.push_back(with(visitArea, area));
    }
    return visits;
}

std::vector<Visit> heroVisits() {
    const std::vector<std::string> parts(keys::kEquipLevel.begin(), keys::kEquipLevel.end());
    // The first visit takes the part levels as the save has them; the others set all parts to one
    // level.
    std::vector<Visit> visits = {visitHero};
    for (const int level : {1, 9, 19, 29, 39, kMaxEquipLevel}) {
        visits.push_back(after(parts, level, visitHero));
    }
    return visits;
}

std::vector<Visit> magicVisits() {
    const Visit bothTrees = [](Device& device) {
        visitMagics(device, ZHUDONG_SCENE);
        visitMagics(device, BEIDONG_SCENE);
    };
    std::vector<std::string> levels;
    levels.reserve(kActiveMagicCount + kPassiveMagicCount);
    for (int magic = 0; magic < kActiveMagicCount; ++magic) {
        levels.push_back(keys::activeMagicLevel(magic));
    }
    for (int magic = 0; magic < kPassiveMagicCount; ++magic) {
        levels.push_back(keys::passiveMagicLevel(magic));
    }
    // Three states: the magics as saved, all one upgrade short of the top, and all unlearned with
    // a hero of level 1.
    return {bothTrees, after(levels, kMaxMagicLevel - 1, bothTrees),
            after({keys::kHeroLevel}, 1, after(levels, 0, bothTrees))};
}

std::vector<Visit> battleVisits() {
    std::vector<Visit> visits = {visitFight, visitMarks, visitRecovery};
    for (int magic = 0; magic < kActiveMagicCount; ++magic) {
        visits.push_back(with(visitCast, magic));
    }
    for (const int area : areaTags()) {
        if (area % 2 == 0) {  // Areas share a landscape in pairs.
            visits.push_back(with(visitMonsters, area));
        }
    }
    return visits;
}

}  // namespace

const std::vector<Screen>& everyScreen() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<Screen> screens = {
        {"MainScene", {visitTitle}},
        {"HelpScene", {opening(SCENE_HELP)}},
        {"MapScence", {opening(SCENE_MAP, {kFirstArea})}},
        {"LevelScence", areaVisits()},
        {"FubenScence",
         {with(visitDungeons, 0), after({keys::kDiamonds}, 0, with(visitDungeons, 0)),
          after({keys::kHeroLevel}, 1, with(visitDungeons, 1))}},
        {"HeroScene", heroVisits()},
        {"MagicScene", magicVisits()},
        {"ShopScene", {visitShop}},
        {"SuccessScene", {visitAchievements}},
        {"GameScene", battleVisits()},
        {"WinScene", {with(visitWin, false), with(visitWin, true)}},
        {"FailScene", {opening(SCENE_FAIL, {0, 208, 1, 12, 4})}},
    };
    return screens;
}
