/// What the tutorials and guides of the first two areas take for granted about the tables.
#include "Classes/battle/rules/CombatRules.h"
#include "Classes/comm/Equip.h"
#include "Classes/comm/Experience.h"
#include "Classes/comm/MagicTable.h"
#include "Classes/world/LevelRecords.h"
#include "tests/content/ContentTest.h"

namespace {

using testing::ElementsAre;
using testing::Field;

/// The chest guide and the item tutorial give 20 each.
constexpr int kGuideExperience = 40;
/// The coins that come with the gift of equipment.
constexpr int kGiftCoins = 1200;

class FirstAreas : public ContentTest {
protected:
    static std::vector<LevelRecord> entriesOf(int areaTag) {
        return readAreaRecords(areaTag).value_or(AreaRecords{}).entries;
    }

    /// The level of a hero who has won each fight before this entry once.
    static int levelBefore(int areaTag, int index, int extraExperience = 0) {
        int experience = extraExperience;
        for (int tag = kFirstArea; tag <= areaTag; ++tag) {
            for (const LevelRecord& entry : entriesOf(tag)) {
                if (entry.kind == LEVEL_ENTRY_NORMAL && (tag < areaTag || entry.index < index)) {
                    experience += fightAt(tag, entry.index).experience;
                }
            }
        }
        int level = 1;
        for (auto need = experienceNeeded(1); need && experience >= *need;
             need = experienceNeeded(++level)) {
            experience -= *need;
        }
        return level;
    }

    static HeroStats hero(int level, int equipmentLevel) {
        HeroStats equipment;
        for (int part = 0; part < kEquipCount; ++part) {
            const EquipRow row =
                readEquipRow(static_cast<EQUIP_TYPE>(part), equipmentLevel).value_or(EquipRow{});
            equipment.blood += row.blood;
            equipment.armour += row.armour;
            equipment.mana += row.mana;
            equipment.attack += row.attack;
        }
        return heroStats(level, equipment, {});
    }

    static MagicRow magic(HERO_ZHUDONG id, int level) {
        return MagicTable(ZHUDONG_SCENE).row(id, level).value_or(MagicRow{});
    }
};

TEST_F(FirstAreas, ANewHeroHasTheStatsThatANewSaveAssumes) {
    const HeroStats stats = hero(1, 1);
    EXPECT_EQ(stats.blood, 175);
    EXPECT_EQ(stats.armour, 265);
    EXPECT_EQ(stats.mana, 100);
}

TEST_F(FirstAreas, TheEntriesAreWhereTheGuidesPoint) {
    const auto fight = Field(&LevelRecord::kind, LEVEL_ENTRY_NORMAL);
    const auto chest = Field(&LevelRecord::kind, LEVEL_ENTRY_BOX);
    const auto station = Field(&LevelRecord::kind, LEVEL_ENTRY_HUIFU);
    EXPECT_THAT(entriesOf(100), ElementsAre(fight, station, fight, chest, fight, fight));
    std::vector<LevelRecord> firstSix = entriesOf(101);
    firstSix.resize(6);
    EXPECT_THAT(firstSix, ElementsAre(fight, chest, fight, fight, fight, fight));

    // A guide's text box reaches up to 284, and must not cover the marker that it speaks of.
    for (const auto& [tag, index] : {std::pair{100, 2}, {100, 4}, {101, 2}, {101, 6}}) {
        const engine::Vec2 point = entriesOf(tag).at(index - 1).point;
        EXPECT_GE(tablePointToWindow(point, {640, 960}, 1).y - 45, 284) << tag << "/" << index;
    }
}

TEST_F(FirstAreas, TheMonstersActWhenTheTutorialsWaitForThem) {
    EXPECT_EQ(fightAt(100, 1).setup.monster.iRoundHit, 1);
    EXPECT_EQ(fightAt(100, 5).setup.monster.iRoundHit, 1);
    EXPECT_EQ(fightAt(101, 1).setup.monster.iRountMagic, 3);
    for (const auto& [tag, index] : {std::pair{100, 1}, {100, 3}, {100, 5}, {101, 6}}) {
        const MonsterStats monster = fightAt(tag, index).setup.monster;
        EXPECT_LE(monster.iRountMagic, 0) << tag << "/" << index;
        EXPECT_LE(monster.iRoundLock, 0) << tag << "/" << index;
    }
}

TEST_F(FirstAreas, BothSidesOutliveEveryTutorial) {
    struct Lesson {
        int areaTag, index;
        int rounds;
        int swords;  ///< A generous count of the tiles' worth that strikes the monster meanwhile.
        bool upgraded;
    };
    constexpr Lesson kLessons[] = {
        {100, 1, 3, 3, false},   // one link of three
        {100, 3, 3, 4, false},   // the searing sword
        {100, 5, 3, 30, false},  // a free link, then every sword on the board
        {101, 1, 4, 23, false},  // three free links
        {101, 6, 2, 10, true},   // a link and its berserk strike
    };
    for (const Lesson& lesson : kLessons) {
        SCOPED_TRACE(testing::Message() << lesson.areaTag << "/" << lesson.index);
        const MonsterStats monster = fightAt(lesson.areaTag, lesson.index).setup.monster;
        const bool guided = lesson.areaTag > kFirstArea || lesson.index > 4;
        const int level = levelBefore(lesson.areaTag, lesson.index, guided ? kGuideExperience : 0);
        const int criticalHit = 2 * hero(level, lesson.upgraded ? level : 1).hitPerTile();
        const int defusedFire = monster.iRountMagic > 0 ? monster.HitMax * 3 / 2 : 0;
        EXPECT_GT(monster.blood + monster.armour, lesson.swords * criticalHit + defusedFire);

        // The hero may come straight from a defeat, with 15 % of his blood and armour.
        const HeroStats weakest = hero(1, 1);
        EXPECT_LT(lesson.rounds / monster.iRoundHit * monster.HitMax,
                  0.15 * (weakest.blood + weakest.armour));
    }
}

TEST_F(FirstAreas, AGuidedPlayerCanDoWhatEachGuideAsks) {
    // The mana lesson leaves 100 mana; the berserk lesson fills it.
    EXPECT_LE(magic(HERO_ZHUDONG_ZHIREZHIJIAN, 1).manaCost, 100);
    EXPECT_LE(magic(HERO_ZHUDONG_KUANGNU, 1).manaCost, hero(levelBefore(101, 6), 1).mana);

    EXPECT_GE(levelBefore(101, 2), 2);
    for (int part = 0; part < kEquipCount; ++part) {
        const Price price =
            readEquipRow(static_cast<EQUIP_TYPE>(part), 2).value_or(EquipRow{}).price;
        EXPECT_LE(price.coins, kGiftCoins);
        EXPECT_EQ(price.diamonds, 0);
    }

    // The purse may be empty before 101/4, so its reward alone must pay for the guided upgrade.
    const MagicRow upgrade = magic(HERO_ZHUDONG_ZHENJI, 2);
    EXPECT_GE(levelBefore(101, 5), upgrade.heroLevel);
    EXPECT_GE(fightAt(101, 4).coins, upgrade.price.coins);
    EXPECT_EQ(upgrade.price.diamonds, 0);
    EXPECT_GE(levelBefore(101, 5), magic(HERO_ZHUDONG_ZHUFU, 1).heroLevel);
    EXPECT_GE(levelBefore(101, 6), magic(HERO_ZHUDONG_KUANGNU, 1).heroLevel);
}

}  // namespace
