/*
 * Lets a test arrange a fight and play it. The level table and the store are prepared first; enter
 * then opens the battle scene and waits for its loading layer to go. From there tiles are placed,
 * linked or tapped, and settle runs frames until the battle waits for the player again or is over.
 * The battle is reached through battle(), which throws when no battle scene is loaded.
 */
#include "tests/Classes/battle/BattleScenario.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <regex>

#include "Classes/battle/hud/ItemDrawer.h"
#include "Classes/battle/hud/SkillBar.h"
#include "Classes/battle/rules/BoardFill.h"
#include "Classes/comm/FightTables.h"
#include "Classes/comm/LodingLayer.h"
#include "tests/support/Files.h"

BattleScenario::BattleScenario() {
    store().setBool(keys::kIsFirst, false);
}

void BattleScenario::setRow(int area, int entry, const std::string& row) {
    const std::string key = fmt::format("<key>level{}_{}</key>", area, entry);
    // Any old row goes first, so that the key stands in the table only once. The closing tag is
    // part of the pattern, so level1_2 does not match level1_20.
    std::string table = std::regex_replace(readFile(options.contentFolder / kLevelTable),
                                           std::regex(key + R"(\s*<string>[^<]*</string>)"), "");
    // The last closing tag ends the outermost dictionary. In a table without one, insert throws
    // std::out_of_range.
    table.insert(table.rfind("</dict>"), fmt::format("{}<string>{}</string>", key, row));
    replaceContent(kLevelTable, table);
    // Comes last, so that the new game starts with the changed table.
    relaunch();
}

void BattleScenario::setMonster(const TestMonster& monster, int area, int entry) {
    // The numbered places let the blow fill two fields. The last field is built from the entry:
    // entry 3 gives 4*-1.
    setRow(area, entry,
           fmt::format("0,0,1,{0},{0},{1},{2},{3},{4},{5},10,10,7,1,{6}*-1", monster.blow,
                       monster.blood, monster.armour, monster.attackEvery, monster.magicEvery,
                       monster.curseEvery, entry + 1));
}

void BattleScenario::enter(int area, int entry, int difficulty, bool dungeon) {
    open(SCENE_GAME, {dungeon, area, entry, difficulty});
    // Returns only when the loading layer is gone, so that tests do not act on a scene that is
    // still loading.
    stepUntil([this] { return !shows(byTag(TAG_LODING_LAYER)); });
}

void BattleScenario::fight(const TestMonster& monster, int difficulty) {
    setMonster(monster);
    enter(kArea, kEntry, difficulty);
}

void BattleScenario::slot(int slot, int magic) {
    store().setInt(keys::kActiveSlot.at(slot), magic);
    store().setInt(keys::activeMagicLevel(magic), 1);
}

void BattleScenario::makeVeteran() {
    store().setInt(keys::kHeroLevel, kMaxHeroLevel);
    for (const char* key : keys::kEquipLevel) {
        store().setInt(key, kMaxEquipLevel);
    }
}

GameScene& BattleScenario::battle() {
    GameScene* loaded = GameScene::loaded();
    if (!loaded) {
        throw std::runtime_error(fmt::format("Scene {} holds no fight", sceneId()));
    }
    return *loaded;
}

int BattleScenario::countTiles(const std::function<bool(const TileState&)>& matches) {
    return static_cast<int>(std::ranges::count_if(view().tiles, matches));
}

void BattleScenario::deal(ELE_NAME kind) {
    // The two kinds must differ, so SNAME_ELE_LAN is paired with SNAME_ELE_DUN and every other
    // kind with SNAME_ELE_LAN.
    const BoardLayout layout{
        kind, kChain, kind == SNAME_ELE_LAN ? SNAME_ELE_DUN : SNAME_ELE_LAN, {}};
    battle().initEle(&layout);
}

void BattleScenario::settle() {
    // One frame runs first, so that the input just given can take effect before the battle is
    // asked whether it waits.
    step();
    stepUntil([this] { return !isFighting() || battle().isWaiting(); });
}

void BattleScenario::linkOf(ELE_NAME kind, int tiles) {
    // Takes the first cells of kChain, so tiles must not exceed its length.
    const bot::Link cells(kChain.begin(), kChain.begin() + tiles);
    for (const int cell : cells) {
        // Only the kind is overwritten; a lock, curse or mark on the tile stays.
        battle().tileAt(cell).eleName = kind;
    }
    link(cells);
}

void BattleScenario::play(ELE_NAME kind, int tiles) {
    linkOf(kind, tiles);
    settle();
}

void BattleScenario::playBest(ELE_NAME preferred) {
    const bot::Link best = bot::longestLink(view(), preferred);
    // Without a link of the preferred kind the first of the longest links is played; at throws if
    // there is none at all.
    link(best.empty() ? bot::longestLinks(view()).at(0) : best);
    settle();
}

void BattleScenario::cast(int magic) {
    tap(battle().skills().placeOf(magic).value_or(engine::Vec2{}));
}

void BattleScenario::useItem(ITEM_TYPE item) {
    // Gives a drawer that is still moving time to come to rest before its state is read.
    stepSeconds(2 * ItemDrawer::fBtnTime);
    // The drawer is tapped only while no badge shows, and the second wait lets it open before the
    // item's place in the open drawer is tapped.
    if (!shows(byTag(TAG_ITEM_BADGE))) {
        tap(byTag(TAG_ITEM_DRAWER));
        stepSeconds(2 * ItemDrawer::fBtnTime);
    }
    tap(battle().drawer().openPlace(item).centre());
}

std::vector<std::string> BattleScenario::takeSummaries() {
    std::vector<std::string> summaries;
    // Taking the calls empties the record, so those to other methods are dropped here and cannot
    // be checked afterwards.
    for (const JavaCall& call : takeJavaCalls()) {
        if (call.method == "resultInfo") {
            summaries.push_back(std::get<std::string>(call.argument));
        }
    }
    return summaries;
}

void BattleScenario::expectBoardAtRest() {
    const auto& nodes = battle().boardNode().children();
    const auto isTile = [](const auto& node) { return dynamic_cast<EleSprite*>(node.get()); };
    // A failed ASSERT leaves only this function; the calling test goes on unless it checks for the
    // failure.
    ASSERT_EQ(std::ranges::count_if(nodes, isTile), board::kCellCount);
    int overlays = 0;
    for (int cell = 0; cell < board::kCellCount; ++cell) {
        const EleSprite& tile = battle().tileAt(cell);
        ASSERT_TRUE(tile.isShown() && tile.parent() && tile.iState == ELE_STATE_REST) << cell;
        ASSERT_EQ(tile.position(), board::centre(cell)) << cell;
        ASSERT_EQ(tile.iCellTag, board::cellTag(cell));
        ASSERT_EQ(tile.hasMark(), tile.countdown() > 0) << cell;
        // Adds at most one per tile, even if it is both locked and cursed. Two such tiles allow
        // two nodes more than there are cells.
        overlays += tile.iLockNum > 0 || tile.iCurseNum > 0;
    }
    // Beside the tiles: no stray glow, arrow, lock or curse.
    ASSERT_EQ(std::ssize(nodes), board::kCellCount + overlays);
}
