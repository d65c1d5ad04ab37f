/// The fixture for tests that fight: it opens a fight against a made-up monster, deals set boards,
/// and makes moves by touch.
#pragma once

#include "Classes/battle/GameScene.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/Keys.h"
#include "tests/support/Scenario.h"
#include "tools/bot/Links.h"

/// As it stands it never acts, and hardly ever falls.
struct TestMonster {
    int blow = 10;
    int blood = 100'000;
    int armour = 0;
    int attackEvery = -1;
    int magicEvery = -1;
    int curseEvery = -1;
};

/// A path of six cells that ends beside kBesideChain; its first three make a short link.
inline const bot::Link kChain = {9, 18, 19, 20, 13, 14};
inline constexpr int kBesideChain = 22;
/// In a column that no link of kChain disturbs.
inline constexpr int kQuietCell = 39;

class BattleScenario : public Scenario {
public:
    /// The entry that `fight` uses unless told otherwise; its win opens the next one.
    static constexpr int kArea = 103;
    static constexpr int kEntry = 50;

    /// Begins with a hero of level 1 who has the first fight behind him.
    BattleScenario();

    /// Gives an entry a row of the test's own, which holds from the relaunch that this makes.
    void setRow(int area, int entry, const std::string& row);
    void setMonster(const TestMonster& monster, int area = kArea, int entry = kEntry);
    /// Opens a fight and waits for its loading overlay to go.
    void enter(int area = kArea, int entry = kEntry, int difficulty = 0, bool dungeon = false);
    void fight(const TestMonster& monster = {}, int difficulty = 0);
    /// Puts a magic of level 1 into a slot, for the next fight.
    void slot(int slot, int magic);
    /// Raises the hero until he can pay for any magic, for the next fight.
    void makeVeteran();

    GameScene& battle();
    FightView view() { return battle().view(); }
    bool isFighting() { return sceneId() == SCENE_GAME; }
    int countTiles(const std::function<bool(const TileState&)>& matches);

    /// Deals a board on which kChain is the only group of the kind.
    void deal(ELE_NAME kind);
    void link(const bot::Link& cells) { bot::playLink(director(), cells); }
    /// Steps until the battle waits for the player, or has gone to another screen.
    void settle();
    /// Links the first tiles of kChain on the board as it is, giving them the kind first.
    void linkOf(ELE_NAME kind, int tiles = 3);
    /// The same, and settles.
    void play(ELE_NAME kind, int tiles = 3);
    /// Plays the longest link on the board, of the kind if there is one, and settles.
    void playBest(ELE_NAME preferred = SNAME_ELE_JIAN);
    /// Taps the skill button of a magic.
    void cast(int magic);
    /// Opens the drawer if need be, and taps an item.
    void useItem(ITEM_TYPE item);

    /// The summaries that the Java part has been given since the last time of asking.
    std::vector<std::string> takeSummaries();
    void expectBoardAtRest();
};
