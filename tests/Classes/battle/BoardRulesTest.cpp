/*
 * Checks the board's rules as plain calculations, with no fight opened. The geometry tests pin
 * where cells lie, which cell a touch hits, how link arrows sit and how tiles fall. The fill and
 * magic tests pass in a Dice, a callable that takes the number of sides and returns a roll, so
 * each draw is decided by the test. Those on magics change a uniform board tile by tile and ask
 * which cells a magic would pick.
 */
#include <gmock/gmock.h>

#include <map>

#include "Classes/battle/rules/BoardFill.h"
#include "Classes/battle/rules/BoardMagic.h"

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The tiles stand at their cells' centres and keep their default marks, so a test sees only the
// marks that it sets itself.
std::vector<TileState> plainBoard(ELE_NAME kind = SNAME_ELE_JIAN) {
    std::vector<TileState> tiles(board::kCellCount);
    for (int cell = 0; cell < board::kCellCount; ++cell) {
        tiles[cell].eleName = kind;
        tiles[cell].fX = board::centre(cell).x;
        tiles[cell].fY = board::centre(cell).y;
    }
    return tiles;
}

TEST(BoardGeometry, CellsLieOnTheGrid) {
    // Columns are 71.25 apart and rows 83, and odd columns hang half a row lower: cell 47 is
    // column 7 of row 5, at 632 - 5 * 83 - 41.5 = 175.5. The last row has tiles in even columns
    // only, so cell 49 stands in column 2, under cell 42.
    EXPECT_EQ(board::centre(0), Vec2(70.625, 632));
    EXPECT_EQ(board::centre(47), Vec2(569.375, 175.5));
    EXPECT_EQ(board::centre(49), Vec2(213.125, 134));
    EXPECT_EQ(board::cellTag(49), 50);
    EXPECT_EQ(board::socketCorner(9), Vec2(96.75, 465.5));
    EXPECT_THAT(board::neighbours(20), ElementsAre(11, 12, 13, 19, 21, 28));
    EXPECT_THAT(board::neighbours(48), ElementsAre(40, 41));
    for (int cell = 0; cell < board::kCellCount; ++cell) {
        EXPECT_EQ(board::getEleIndex(board::centre(cell)), cell);
    }
}

TEST(BoardGeometry, TheHitTestEndsAtTheBoardsEdges) {
    // A column's top edge belongs to it and its bottom edge does not: column 0 takes 673.5 but not
    // 92.5. Column 1 ends half a row lower, at 632 and 134. The huge point must be refused before
    // it becomes a cell number, since a float beyond int's range has no defined conversion.
    const std::pair<Vec2, int> cases[] = {
        {{23.125, 500}, 16}, {{23, 500}, -1},  {{593, 500}, 15}, {{593.125, 500}, -1},
        {{60, 673.5}, 0},    {{60, 674}, -1},  {{60, 93}, 48},   {{60, 92.5}, -1},
        {{130, 632}, 1},     {{130, 633}, -1}, {{130, 134}, -1}, {{1e30f, -1e30f}, -1}};
    for (const auto& [point, cell] : cases) {
        EXPECT_EQ(board::getEleIndex(point), cell) << point.x << ", " << point.y;
    }
}

TEST(BoardGeometry, ArrowsJoinNeighboursOnly) {
    // This step is 0.75 and 0.5 short of a full one and still counts, whereas the one below is
    // 1.25 too wide. The arrow sits at a set offset from the first tile, (-23.75, 20.75), not
    // halfway between the two.
    const auto upLeft = board::linkArrow({300, 300}, {229.5, 341});
    ASSERT_TRUE(upLeft);
    EXPECT_EQ(upLeft->position, Vec2(276.25, 320.75));
    EXPECT_EQ(upLeft->rotation, -60);
    EXPECT_FALSE(board::linkArrow({300, 300}, {227.5, 341.5}));
    EXPECT_FALSE(board::linkArrow(board::centre(20), board::centre(20)));
}

TEST(BoardGeometry, TilesFallIntoGapsAndRefillsTakeTheTopCells) {
    // Column 2 loses cells 10 and 49, so cell 2 above both falls two rows and cell 42 between them
    // one. Cell 11 lies under the gap at 3 and stays. The refills come column by column with the
    // lowest gap first, and that one takes the top cell.
    const board::FallPlan plan = board::planFall(std::vector{10, 49, 3});
    EXPECT_EQ(plan.rows[2], 2);
    EXPECT_EQ(plan.rows[42], 1);
    EXPECT_EQ(plan.rows[11], 0);
    std::vector<std::pair<int, float>> targets;
    for (const board::Refill& refill : plan.refills) {
        targets.emplace_back(refill.removedCell, refill.targetY);
    }
    EXPECT_THAT(targets, ElementsAre(std::pair(49, 632), std::pair(10, 549), std::pair(3, 590.5)));
}

TEST(BoardFill, FavoursWhatTheHeroLacks) {
    struct Case {
        HeroNeeds hero;
        std::array<int, 4> of120;  // shield, sword, mana, blood
    };
    // The gauges are blood, armour and mana. Blood at 62 of 125 draws 48 of 120 even though mana
    // is empty; one point more, and the 48 go to mana at 25 of 50.
    const Case cases[] = {
        {{{62, 125}, {150, 150}, {0, 50}}, {36, 24, 12, 48}},
        {{{63, 125}, {150, 150}, {25, 50}}, {24, 36, 48, 12}},
        {{{125, 125}, {76, 150}, {26, 50}}, {40, 30, 20, 30}},
        {{{125, 125}, {150, 150}, {50, 50}}, {25, 45, 25, 25}},
        {{{125, 125}, {10, 150}, {26, 50}}, {30, 30, 30, 30}},
    };
    for (const Case& test : cases) {
        // 60 first rolls and 4 second ones cover every die evenly.
        std::array<int, 4> of240{};
        for (int first = 0; first < 60; ++first) {
            for (int second = 0; second < 4; ++second) {
                int rolls = 0;
                // The first roll of a draw takes the outer loop's number and any later one the
                // inner's; the remainder keeps both within the die.
                const Dice dice = [&](int sides) { return (rolls++ ? second : first) % sides; };
                ++of240[weightedKind(test.hero, dice)];
            }
        }
        // The loops make 60 * 4 = 240 draws, and the table counts in 120.
        std::ranges::for_each(of240, [](int& count) { count /= 2; });
        EXPECT_EQ(of240, test.of120);
    }
}

TEST(BoardMagic, TargetsAreUnmarkedAndNoneMayBeLeft) {
    // The lowest roll takes the first tile that qualifies, so the expected cell also tells which
    // tiles were passed over.
    const Dice first = [](int) { return 0; };
    auto tiles = plainBoard(SNAME_ELE_LAN);
    tiles[0].iLockNum = 1;
    tiles[1].becomeMagic(MAGIC_TYPE_ICE);
    EXPECT_EQ(drawMagicTarget(tiles, first), 2);
    // A board with nothing but this kind has no tile to curse, though a magic finds one on it.
    EXPECT_EQ(drawCurseTarget(tiles, first), std::nullopt);
    tiles[30].eleName = SNAME_ELE_XUE;
    EXPECT_EQ(drawCurseTarget(tiles, first), 30);
    std::ranges::for_each(tiles, [](TileState& tile) { tile.iCurseNum = 1; });
    EXPECT_EQ(drawMagicTarget(tiles, first), std::nullopt);
}

TEST(BoardMagic, SpreadTakesEverySecondTileAround) {
    // Cell 51 is out of reach of every source used here, so its lock changes nothing unless a test
    // moves it.
    const auto victims = [](const std::vector<int>& sources, int lockedCell = 51) {
        auto tiles = plainBoard();
        tiles[lockedCell].iLockNum = 2;
        for (const int source : sources) {
            tiles[source].becomeMagic(MAGIC_TYPE_DU);
        }
        return spreadVictims(tiles, sources);
    };
    // Round cell 20 the ring runs 12, 13, 21, 28, 19, 11, and every second tile of it is taken. A
    // locked tile is left out without another in its place, as the case with 13 shows.
    EXPECT_THAT(victims({20}), ElementsAre(11, 13, 28));
    EXPECT_THAT(victims({19}), ElementsAre(11, 26, 28));
    EXPECT_THAT(victims({20}, 13), ElementsAre(11, 28));
    // The first walk meets seven tiles, so the second starts on an odd count.
    EXPECT_THAT(victims({20, 38}), ElementsAre(11, 13, 28, 30, 37, 39));
    EXPECT_THAT(victims({}), IsEmpty());
}

}  // namespace
