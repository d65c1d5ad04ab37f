/// The moments at which a killed game could part the player from what was paid for or earned.
#include "Classes/battle/BattleIds.h"
#include "Classes/battle/GameScene.h"
#include "Classes/comm/Achievements.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/ModalLayer.h"
#include "Classes/world/DailyRewards.h"
#include "Classes/world/LevelRecords.h"
#include "Classes/world/LevelScence.h"
#include "Classes/world/LevelSprite.h"
#include "tests/support/Scenario.h"
#include "tools/bot/Links.h"

namespace fs = std::filesystem;
using engine::StoredValue;

namespace {

class InterruptedSave : public Scenario {
protected:
    // Starts past the first-game guides, with a hero and a purse that can afford what the tests
    // buy.
    InterruptedSave() {
        store().setBool(keys::kIsFirst, false);
        store().setBool(keys::kFirstWinPending, false);
        store().setInt(keys::kHeroLevel, 20);
        store().setInt(keys::kCoins, 50'000);
        store().setInt(keys::kDiamonds, 500);
    }

    void openLoaded(int scene, const std::vector<int>& arguments) {
        open(scene, arguments);
        stepSeconds(1.5F);
    }

    void winEveryFight(int area, int stars) {
        // An area without records gives an empty list, and nothing is stored for it.
        const AreaRecords records = readAreaRecords(area).value_or(AreaRecords{});
        for (const LevelRecord& entry : records.entries) {
            if (entry.kind == LEVEL_ENTRY_NORMAL) {
                store().setInt(keys::entryState(area, entry.index), stars);
            }
        }
    }

    /// The action must change both keys, and the disk must never hold one change without the other.
    void expectOneSave(const std::string& first, const std::string& second,
                       const std::function<void()>& action) {
        // Takes the values by copy, because operator[] adds a missing key with a default value. A
        // key not yet stored can so be compared like any other.
        const auto pairIn = [&](engine::StoredValues values) {
            return std::pair<StoredValue, StoredValue>(values[first], values[second]);
        };
        // Imitates a kill at each stage of the action: it notes the journal's size before and
        // after, cuts copies of the save at lengths in between, and opens each. A copy must show
        // both old values or both new ones.
        const auto before = pairIn(store().values());
        const auto start = fs::file_size(options.saveFolder / kJournal);
        action();
        const auto after = pairIn(store().values());
        EXPECT_NE(before.first, after.first) << first;
        EXPECT_NE(before.second, after.second) << second;

        // Saves are appended to a journal, so a kill leaves some first part of it.
        const auto end = fs::file_size(options.saveFolder / kJournal);
        // If the journal had not grown, the loop below would have nothing to cut and would pass
        // without a check.
        EXPECT_GT(end, start);
        // From 8272 to 16512 the cuts fall at 8272, 12368 and 16464. Had the action made two saves
        // of 4120 bytes, the last cut would keep the first save whole and lose the second, and so
        // show one change without the other.
        for (auto length = start; length < end; length += kLessThanASave) {
            const TemporaryFolder remains;
            // The cut is made in a copy, so the running game keeps its own journal for the next
            // action.
            fs::copy(options.saveFolder, remains.path());
            fs::resize_file(remains.path() / kJournal, length);
            EXPECT_THAT(pairIn(engine::Store(remains.path()).values()),
                        testing::AnyOf(before, after))
                << first << " and " << second;
        }
    }

    void tapUpgrade() { tap(find<ModalLayer>().child(0)->windowBounds().centre()); }

private:
    static constexpr const char* kJournal = "save.db-wal";
    // The step between cuts must be shorter than the smallest save, or a cut could jump over the
    // state between two saves. With SQLite's usual pages of 4096 bytes, a save adds at least one
    // page and its header of 24 bytes.
    static constexpr int kLessThanASave = 4096;
};

TEST_F(InterruptedSave, APriceIsStoredTogetherWithWhatItBuys) {
    open(SCENE_HERO, {0});
    tap(byFrame("img_zhuangbei_bai_head.png"));
    expectOneSave(keys::kCoins, keys::kEquipLevel[EQUIP_HEAD], [&] { tapUpgrade(); });

    open(SCENE_MAGIC, {ZHUDONG_SCENE, 0});
    tap(byFrame("img_magscene_zhudong_kuangnu_open.png"));
    expectOneSave(keys::kCoins, keys::activeMagicLevel(HERO_ZHUDONG_KUANGNU),
                  [&] { tapUpgrade(); });

    // With so little blood left, opening the battle offers the recovery whose button is tapped
    // next.
    store().setFloat(keys::kHeroBlood, 1);
    openLoaded(SCENE_GAME, {0, 102, 1, 0});
    expectOneSave(keys::kCoins, keys::kHeroBlood, [&] { tap(byTag(TAG_RECOVER_OK)); });

    expectOneSave(keys::kCoins, keys::kDiamonds, [&] { native("payBack", {0}); });
}

TEST_F(InterruptedSave, ARewardIsStoredTogetherWithWhatItUsesUp) {
    expectOneSave(keys::kCoins, keys::kLastPrizeDate.year, [] { claimDailyPrize({100, 1}); });

    // Only a reached achievement has a prize to take, so the state is set before the screen is
    // opened.
    store().setInt(keys::achievementState(ACHIEVE_FIRST_WIN), ACHIEVE_REACHED);
    open(SCENE_SUCCESS);
    expectOneSave(keys::kCoins, keys::achievementState(ACHIEVE_FIRST_WIN),
                  [&] { tap(byFrame("success_btn_get1.png")); });

    store().setInt(keys::entryState(101, 2), LEVEL_STATE_OPEN);
    openLoaded(SCENE_LEVEL, {101});
    // The second of play belongs to the action: the journal is measured as soon as the action
    // returns, and the reward may come after the tap.
    expectOneSave(keys::kCoins, keys::entryState(101, 2), [&] {
        tap(find<LevelScence>().child<LevelSprite>(2)->position());
        stepSeconds(1);
    });

    relaunch();
    winEveryFight(102, kStarsPerFight);
    openLoaded(SCENE_LEVEL, {102});
    expectOneSave(keys::kCoins, keys::areaPrizeClaimed(102), [&] { tap(byTag(TAG_STAR_PRIZE)); });

    // No tap is needed here. Opening the win screen itself pays the experience and uses up the
    // reward.
    expectOneSave(keys::kHeroExperience, keys::rewardTenths(102, 1, DIFF_EASY), [&] {
        open(SCENE_WIN, {0, 102, 1, 5, 2, DIFF_EASY, 1});
    });

    // Every passive magic that the hero's level has reached is learned in the same save.
    store().setInt(keys::kHeroLevel, kMaxHeroLevel);
    // The keys belong to the first and the last of the passive magics, so a save made between two
    // of them would show up.
    expectOneSave(keys::passiveMagicLevel(0), keys::passiveMagicLearned(kPassiveMagicCount - 1),
                  [&] {
                      open(SCENE_MAGIC, {BEIDONG_SCENE, 0});
                  });
}

// Each area is opened once only, as a second visit would find the values already stored and change
// neither key.
TEST_F(InterruptedSave, AnAreaVisitedForTheFirstTimeIsStoredInOneSave) {
    expectOneSave(keys::heroHeadX(101), keys::areaStars(101),
                  [&] { openLoaded(SCENE_LEVEL, {101}); });
    expectOneSave(keys::heroHeadY(102), keys::entryState(102, 1),
                  [&] { openLoaded(SCENE_LEVEL, {102}); });
}

TEST_F(InterruptedSave, ALinkCountsItsTwoAchievementsInOneSave) {
    struct Kind {
        ELE_NAME tiles;
        ACHIEVE_ID firstLink;
        ACHIEVE_ID tilesLinked;
    };
    constexpr Kind kKinds[] = {{SNAME_ELE_DUN, ACHIEVE_FIRST_SHIELD_LINK, ACHIEVE_SHIELD_TILES},
                               {SNAME_ELE_JIAN, ACHIEVE_FIRST_SWORD_LINK, ACHIEVE_SWORD_TILES},
                               {SNAME_ELE_LAN, ACHIEVE_FIRST_MANA_LINK, ACHIEVE_MANA_TILES},
                               {SNAME_ELE_XUE, ACHIEVE_FIRST_BLOOD_LINK, ACHIEVE_BLOOD_TILES}};
    openLoaded(SCENE_GAME, {0, 102, 1, 0});
    // The dealt board need not offer a link of each kind, so the first kind that has one is played
    // and the test ends there.
    for (const Kind& kind : kKinds) {
        const bot::Link link = bot::longestLink(GameScene::loaded()->view(), kind.tiles);
        if (!link.empty()) {
            expectOneSave(keys::achievementProgress(kind.firstLink),
                          keys::achievementProgress(kind.tilesLinked), [&] {
                              bot::playLink(director(), link);
                              // The link is counted as the game moves on, so the step has to be
                              // part of the measured action.
                              step();
                          });
            return;
        }
    }
    FAIL() << "the board has no link";
}

TEST_F(InterruptedSave, AWinThatNeverReachedItsScreenOpensWhatItEarnedAtTheNextStart) {
    store().setBool(keys::areaLocked(101), false);
    relaunch();
    EXPECT_EQ(store().getBool(keys::kTeaching), true);
    // A key that was never stored counts as locked: comparing with `!= false` accepts both no
    // value and true, while the checks with `==` demand a stored value.
    EXPECT_NE(store().getBool(keys::areaLocked(102)), false);

    // Stars are written straight into the store, as if the game had died before its win screen.
    // The next start must work out from them that area 102 opens, and 103 must stay shut.
    winEveryFight(101, 1);
    relaunch();
    EXPECT_EQ(store().getBool(keys::kTeaching), false);
    EXPECT_EQ(store().getBool(keys::areaLocked(102)), false);
    EXPECT_NE(store().getBool(keys::areaLocked(103)), false);
}

}  // namespace
