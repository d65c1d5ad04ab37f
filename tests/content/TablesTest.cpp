/*
 * Reads the game's tables through its own readers and checks that their figures fit together: that
 * each area can be played through, that its markers keep their distance, and that rewards, prices
 * and bonuses hold up from level to level. A row that cannot be read is replaced by a default one,
 * so it is judged like the others and the loops go on. The expectations sit in nested loops and in
 * a shared helper, so the scoped traces tell which area, entry or level a failure belongs to.
 */
#include <glm/geometric.hpp>
#include <set>

#include "Classes/comm/Equip.h"
#include "Classes/comm/Experience.h"
#include "Classes/comm/FightTables.h"
#include "Classes/comm/MagicTable.h"
#include "Classes/world/Areas.h"
#include "Classes/world/LevelRecords.h"
#include "tests/content/ContentTest.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;
using Tables = ContentTest;

std::vector<MapArea> allAreas() {
    std::vector<MapArea> areas;
    for (int page = 0; page < kMapPageCount; ++page) {
        // The two iterators come from two separate calls, so areasOfPage has to hand out the same
        // container both times.
        areas.insert(areas.end(), areasOfPage(page).begin(), areasOfPage(page).end());
    }
    return areas;
}

AreaRecords recordsOf(const MapArea& area) {
    // An area without records gives no entries. Loops over entries then pass over it in silence,
    // and it is the test of the opened entries that catches it: one open entry against none.
    return readAreaRecords(area.tag).value_or(AreaRecords{});
}

void expectSoundMonster(const MonsterStats& monster) {
    // The two ends may be equal, which gives a monster that hits for the same amount each time.
    EXPECT_THAT(monster.hitMix, AllOf(Ge(1), Le(monster.HitMax)));
    EXPECT_GT(monster.iRoundHit, 0);
    EXPECT_GE(monster.armour, 0);
    // The next monster of a fight would take the equality to mean that it has no armour.
    EXPECT_NE(monster.armour, monster.blood);
}

TEST_F(Tables, WinningAnAreasFightsInTurnOpensEveryEntry) {
    for (const MapArea& area : allAreas()) {
        SCOPED_TRACE(area.tag);
        const AreaRecords records = recordsOf(area);
        // Entry 1 is open from the start and each fight adds the entries that it opens. If the
        // fight at 1 opens 2 and 3, the set grows from {1} to {1, 2, 3}. Two fights may open the
        // same entry, as a set takes it once.
        std::set<int> open = {1};
        int fights = 0;
        for (const LevelRecord& entry : records.entries) {
            // Entries are visited in the order of the table, so a fight has to stand before the
            // entries that only it opens.
            EXPECT_TRUE(open.contains(entry.index)) << "entry " << entry.index;
            // This holds both ways: a box without coins fails, and so does a fight that lists
            // some.
            EXPECT_EQ(entry.coins > 0, entry.kind == LEVEL_ENTRY_BOX) << "entry " << entry.index;
            if (entry.kind == LEVEL_ENTRY_NORMAL) {
                ++fights;
                const std::vector<int> opens = fightAt(area.tag, entry.index).setup.opens;
                open.insert(opens.begin(), opens.end());
            }
        }
        // The loop has shown that each listed entry is open. Equal sizes add the converse, that no
        // fight opens an entry which the table does not list.
        EXPECT_EQ(open.size(), records.entries.size());
        EXPECT_EQ(fights, area.fightCount);
        EXPECT_EQ(records.fightCount, area.fightCount);
    }
}

TEST_F(Tables, EntriesLieApartAndClearOfTheHeaderAndTheStarPanel) {
    for (const MapArea& area : allAreas()) {
        const std::vector<LevelRecord> entries = recordsOf(area).entries;
        for (size_t i = 0; i < entries.size(); ++i) {
            SCOPED_TRACE(testing::Message() << area.tag << "/" << entries[i].index);
            // A marker reaches 45 to each side, and its arrow 100 up.
            const engine::Vec2 point = tablePointToWindow(entries[i].point, {640, 960}, 1);
            // A marker at 50 keeps 5 clear of the left edge, and one at 590 as much of the right
            // edge at 640.
            EXPECT_THAT(point.x, AllOf(Ge(50), Le(590)));
            // The star panel fills the corner to the right of 400 and below 102.
            const int floor = point.x + 45 > 400 ? 102 : 0;
            // A marker at x 356 reaches 401, into the panel's columns, so it must stand at 102 +
            // 45 = 147 or higher. At x 355 it reaches just 400, and 45 is enough. At the top, 745
            // and the arrow's 100 make 845, which leaves 115 of the 960 to the header.
            EXPECT_THAT(point.y, AllOf(Ge(floor + 45), Le(745)));
            // Looking back at earlier entries alone compares each pair once. The distance is taken
            // between table points, not window points; markers 90 wide with centres 108 apart,
            // side by side, have 18 between them.
            for (size_t j = 0; j < i; ++j) {
                EXPECT_GE(glm::distance(entries[i].point, entries[j].point), 108) << j + 1;
            }
        }
    }
}

TEST_F(Tables, EveryFightIsWellFormedAndTheCampaignRaisesTheHeroToLevel45) {
    int experience = 0;
    for (const MapArea& area : allAreas()) {
        // The loop binds to a member of the returned temporary, which keeps the whole of the
        // records alive until the loop ends.
        for (const LevelRecord& entry : recordsOf(area).entries) {
            if (entry.kind != LEVEL_ENTRY_NORMAL) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << area.tag << "/" << entry.index);
            const Fight fight = fightAt(area.tag, entry.index);
            expectSoundMonster(fight.setup.monster);
            EXPECT_GT(fight.experience, 0);
            EXPECT_GT(fight.coins, 0);
            // Hell pays double, and the results count up to ten.
            EXPECT_THAT(2 * fight.diamonds, AllOf(Ge(2), Le(10)));
            experience += fight.experience;
        }
    }
    // Reaching level 45 takes 44 steps, from 1 to 44. Each is paid out of the sum of all fights,
    // won once, and what is left must not be negative. A level without a figure costs nothing
    // here.
    for (int level = 1; level < 45; ++level) {
        experience -= experienceNeeded(level).value_or(0);
    }
    EXPECT_GE(experience, 0);
}

TEST_F(Tables, EveryDungeonTaskIsWellFormed) {
    constexpr size_t kExperience = 9, kCoins = 10;
    // Dungeon rows exist for every fifth level, with three tasks to each.
    for (int level = 5; level <= kMaxHeroLevel; level += 5) {
        for (int task = 0; task < 3; ++task) {
            SCOPED_TRACE(testing::Message() << level << "/" << task);
            const DataRow row = readFightRow(true, level, task).value_or(DataRow{});
            const FightSetup setup = dungeonFight(row, level).value_or(FightSetup{});
            expectSoundMonster(setup.monster);
            EXPECT_THAT(row.integer(0), AllOf(Ge(1), Le(kGroupSize)));
            // Rewards are divided by the hero's level first, and must not vanish in that.
            EXPECT_GE(row.integer(kCoins), kMaxHeroLevel);
            // Whole-number division drops the fraction: at level 10 a reward of 10 still gives 1,
            // while 9 would give 0. Experience is held against the level of its own row, coins
            // against the highest level there is.
            EXPECT_GE(row.integer(kExperience), level);
        }
    }
}

TEST_F(Tables, EveryLevelOfTheHeroAndHisEquipmentIsAGain) {
    for (int level = 2; level <= kMaxEquipLevel; ++level) {
        SCOPED_TRACE(level);
        // Both sides are optionals, and an empty one sorts below any value, so a level that has no
        // figure fails here.
        EXPECT_GT(experienceNeeded(level), experienceNeeded(level - 1));
        // The one bonus that each part shows at every grade.
        for (const auto& [part, bonus] : {std::pair{EQUIP_HEAD, &EquipRow::blood},
                                          {EQUIP_KUIJIA, &EquipRow::armour},
                                          {EQUIP_JIEZHI, &EquipRow::criticalPercent},
                                          {EQUIP_WUQI, &EquipRow::attack},
                                          {EQUIP_SHOES, &EquipRow::mana}}) {
            const EquipRow before = readEquipRow(part, level - 1).value_or(EquipRow{});
            const EquipRow after = readEquipRow(part, level).value_or(EquipRow{});
            // The bonus is a pointer to a member, so one expectation reads a different field for
            // each part. The gain must be strict: a grade that costs more and adds nothing fails.
            EXPECT_GT(after.*bonus, before.*bonus) << "part " << part;
            EXPECT_GT(after.price.coins, before.price.coins) << "part " << part;
        }
    }
}

TEST_F(Tables, EveryMagicCanBeRaisedToItsLastLevelInEveryLanguage) {
    for (const char* language : kLanguages) {
        speak(language);
        for (const MAGIC_KIND kind : {ZHUDONG_SCENE, BEIDONG_SCENE}) {
            // The table is built anew for each language, after the switch to it.
            const MagicTable table(kind);
            for (int magic = 0; magic < magicCount(kind); ++magic) {
                SCOPED_TRACE(testing::Message() << language << " " << kind << "/" << magic);
                // Carries the demand of the level before. It may stay the same from one level to
                // the next but must not fall, and it starts from the lowest hero level.
                int heroLevel = 1;
                for (int level = 1; level <= maxMagicLevel(kind, magic); ++level) {
                    const MagicRow row = table.row(magic, level).value_or(MagicRow{});
                    EXPECT_THAT(row.heroLevel, AllOf(Ge(heroLevel), Le(kMaxHeroLevel)));
                    // Mana is asked for by the one kind and by no magic of the other, so a cost of
                    // zero fails for ZHUDONG_SCENE and a positive one for BEIDONG_SCENE.
                    EXPECT_EQ(row.manaCost > 0, kind == ZHUDONG_SCENE);
                    EXPECT_GT(row.price.coins, 0);
                    heroLevel = row.heroLevel;
                }
            }
        }
    }
}

TEST_F(Tables, TheMagicPicturesThatTheTablesNameAreDrawn) {
    // The tables give bare frame names without their sheets, so the sheets are loaded before any
    // name is looked up.
    loadAllSheets();
    for (const char* file : {kLevelTable, kDungeonTable}) {
        for (const MAGIC_KIND kind : {ZHUDONG_SCENE, BEIDONG_SCENE}) {
            const MagicPictures pictures = readMagicPictures(DataTable(file), kind);
            for (const auto& names : {pictures.open, pictures.closed}) {
                for (const std::string& name : names) {
                    EXPECT_TRUE(engine::assets().hasFrame(name)) << name;
                }
            }
        }
    }
}

TEST_F(Tables, EachOfTheFivePrizeDaysPays) {
    for (const char* key : {"jinbi", "baoshi"}) {
        const DataRow row = DataTable("pirze.plist").row(key, 5).value_or(DataRow{});
        // Days are columns counted from 0, and the message counts them from 1.
        for (size_t day = 0; day < 5; ++day) {
            EXPECT_GT(row.integer(day), 0) << key << " on day " << day + 1;
        }
    }
}

}  // namespace
