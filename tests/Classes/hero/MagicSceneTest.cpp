/*
 * Plays the magic screen by touch: learning, upgrading, dragging magics into the three slots, and
 * the two guides that restrict these actions. Tests seed storage, open a tab with openWith, and
 * ask the living layer where a magic lies, so positions can be had only while the scene is open.
 * Results are read back from storage, from the JiNeng object or from the nodes shown. The layout
 * rules are checked without a scene.
 */
#include <fmt/core.h>

#include "Classes/comm/Achievements.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/GuideOverlay.h"
#include "Classes/comm/JiNeng.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/SucItem.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/hero/JiNengUpLayer.h"
#include "Classes/hero/MagicGuide.h"
#include "Classes/hero/MagicTreeLayer.h"
#include "Classes/hero/MagicTreeLayout.h"
#include "tests/Classes/hero/Places.h"
#include "tests/support/Scenario.h"

using engine::Vec2;
using testing::ElementsAre;

using namespace places;

namespace {

class MagicScreen : public Scenario {
protected:
    void openWith(int heroLevel, int coins, MAGIC_KIND tab = ZHUDONG_SCENE) {
        UserDefault::saveIntCf(keys::kHeroLevel, heroLevel);
        UserDefault::saveIntCf(keys::kCoins, coins);
        // Integer division: 5000 coins bring 50 diamonds, and 0 coins bring none.
        UserDefault::saveIntCf(keys::kDiamonds, coins / 100);
        open(SCENE_MAGIC, {tab, 0});
    }

    Vec2 at(int magic) { return find<MagicTreeLayer>().positionOf(magic); }
    bool showsDialog() { return shows(byType<JiNengUpLayer>()); }
    // Reads the table without a scene, so it can supply an argument to openWith. It covers active
    // magics and needs their first row to exist, since the result is dereferenced unchecked.
    static int learnedAt(int magic) { return MagicTable(ZHUDONG_SCENE).row(magic, 1)->heroLevel; }

    static std::vector<int> slots() {
        std::vector<int> magics;
        magics.reserve(kSlotCount);
        for (const keys::IntKey key : keys::kActiveSlot) {
            // A slot that was never stored reads as empty.
            magics.push_back(UserDefault::getIntCfgByKey(key, SLOT_EMPTY));
        }
        return magics;
    }

    // Plays the rest of the magic guide and expects it to stand at the second slot. A failed
    // ASSERT leaves this helper but not the test that called it.
    void finishMagicGuideFromItsSlots() {
        ASSERT_EQ(magicGuide::step(), magicGuide::kFillSecondSlot);
        // The passive tab and both swapped drags must be ignored: the guide wants magic 1 in slot
        // 1 first, and then magic 2 in slot 2.
        tap(kPassiveTab);
        drag(at(2), kSlots[1]);
        drag(at(1), kSlots[2]);
        EXPECT_THAT(slots(), ElementsAre(0, SLOT_EMPTY, SLOT_EMPTY));
        drag(at(1), kSlots[1]);
        drag(at(2), kSlots[2]);
        EXPECT_THAT(slots(), ElementsAre(0, 1, 2));
        tap(kPassiveTab);
        // The map tab stays dead until the guide's text box has been tapped.
        tap(kMapTab);
        EXPECT_EQ(sceneId(), SCENE_MAGIC);
        expectTextsFit();
        tap(byTag(TAG_HELP_TEXTBOX));
        tap(kMapTab);
        EXPECT_EQ(sceneId(), SCENE_MAP);
        EXPECT_FALSE(magicGuide::isAnyRunning());
    }
};

TEST(MagicTreeRules, TheTreeAndTheDropZonesLieWhereTheyShould) {
    const Vec2 window{640, 960};
    // These positions fit three columns and a pitch of 136. Magic 10 is in row 10 / 3 = 3 and
    // column 10 % 3 = 1, so x is 252 + 136 = 388 and y is 295.5 + 3 * 136 = 703.5.
    EXPECT_EQ(magicTree::magicPosition(ZHUDONG_SCENE, 0, window, 130), Vec2(252, 295.5));
    EXPECT_EQ(magicTree::magicPosition(ZHUDONG_SCENE, 5, window, 130), Vec2(524, 431.5));
    EXPECT_EQ(magicTree::magicPosition(ZHUDONG_SCENE, 10, window, 130), Vec2(388, 703.5));
    // A zone reaches 58 from the slot's centre, edge included. x 262 is 58 from both 204 and 320,
    // and the lower slot wins; y 124 is 59 below 183 and misses.
    EXPECT_EQ(magicTree::slotAt({262, 183}, window), 0);
    EXPECT_EQ(magicTree::slotAt({378, 241}, window), 1);
    EXPECT_EQ(magicTree::slotAt({320, 124}, window), std::nullopt);
}

TEST_F(MagicScreen, MagicsAreLearnedAsTheLevelAllowsAndDraggedIntoSlots) {
    // One level short of magic 3, so its drag must change nothing. Slot 0 holds magic 0 from the
    // start.
    openWith(learnedAt(3) - 1, 0);
    drag(at(3), kSlots[1]);
    EXPECT_THAT(slots(), ElementsAre(0, SLOT_EMPTY, SLOT_EMPTY));

    openWith(learnedAt(3), 0);
    drag(at(1), kSlots[1]);
    // Magic 3 replaces magic 1 in slot 1. The next drag is refused, because a magic may not fill
    // two slots.
    drag(at(3), kSlots[1]);
    drag(at(3), kSlots[2]);
    down(at(1));
    move(kSlots[2]);
    // A cancelled touch over a slot must drop nothing and must take the dragged picture away.
    director().touchCancel();
    EXPECT_FALSE(shows(byTag(MagicTreeLayer::kDraggedTag + 1)));
    EXPECT_THAT(slots(), ElementsAre(0, 3, SLOT_EMPTY));
    // The object in memory has to agree with storage.
    EXPECT_THAT(JiNeng::getJiNeng()->iZhudongSlot, ElementsAre(0, 3, SLOT_EMPTY));
}

TEST_F(MagicScreen, EveryMagicRisesToItsLastLevelAtItsShownPrice) {
    for (const MAGIC_KIND kind : {ZHUDONG_SCENE, BEIDONG_SCENE}) {
        openWith(kMaxHeroLevel, 1000000, kind);
        for (int magic = 0; magic < magicCount(kind); ++magic) {
            for (int level = 1; level < maxMagicLevel(kind, magic); ++level) {
                // Coins and texts are taken before the upgrade, so that the drop in the wallet can
                // be compared with the price the dialog offered.
                const int coins = wallet::coins();
                tap(at(magic));
                const std::vector<std::string> shown = texts();
                tap(kUpgradeMagic);
                step();
                ASSERT_EQ(magicLevel(kind, magic), level + 1);
                EXPECT_THAT(shown,
                            testing::Contains(fmt::format("Cost:  {}", coins - wallet::coins())));
            }
            const int coins = wallet::coins();
            tap(at(magic));
            // At the last level the caption takes the place of a price, and tapping it must cost
            // nothing.
            tap(byText("Mastered"));
            tap(kCancelButton);
            EXPECT_EQ(wallet::coins(), coins);
        }
    }
    for (const ACHIEVE_ID id : {ACHIEVE_ACTIVE_LEARNED, ACHIEVE_PASSIVE_LEARNED,
                                ACHIEVE_ACTIVE_MASTERED, ACHIEVE_PASSIVE_MASTERED}) {
        EXPECT_EQ(achievements::state(id), ACHIEVE_REACHED) << id;
    }
    EXPECT_THAT(JiNeng::getJiNeng()->bBeidongOk, testing::Each(true));
}

TEST_F(MagicScreen, AnAchievementOfAnUpgradeIsAnnouncedOnTheScreenBuiltAnew) {
    for (int magic = 0; magic < kPassiveMagicCount; ++magic) {
        // Magic 0 is one level short of 10 and the others are there, so a single upgrade completes
        // the achievement.
        UserDefault::saveIntCf(magicLevelKey(BEIDONG_SCENE, magic), magic == 0 ? 9 : 10);
    }
    UserDefault::saveIntCf(keys::achievementProgress(ACHIEVE_PASSIVE_MASTERED), 10);
    openWith(kMaxHeroLevel, 1000000, BEIDONG_SCENE);
    tap(at(0));
    tap(kUpgradeMagic);
    stepSeconds(2.2f);
    EXPECT_TRUE(shows(byFrame("success_item_33.png")));
    stepSeconds(0.4f);
    EXPECT_FALSE(shows(byType<SucItem>()));
}

TEST_F(MagicScreen, HoldingTheHintDescribesTheNextLevel) {
    openWith(1, 100000);
    tap(at(0));
    down(centreOf(byTag(JiNengUpLayer::kLongPressTag)));
    EXPECT_TRUE(shows(byTextPart("120%")));
    // Sliding off the hint without lifting the finger brings back the text of the present level.
    move({320, 900});
    EXPECT_TRUE(shows(byTextPart("110%")));
    tap(kUpgradeMagic);
    EXPECT_EQ(magicLevel(ZHUDONG_SCENE, 0), 1) << "the hero's level is too low";
}

TEST_F(MagicScreen, AMissingRowLocksTheDialog) {
    replaceContent("jineng_zhudong_item_en.plist", "<plist><dict></dict></plist>");
    relaunch();
    expectFault("jineng_zhudong_item_en.plist");
    openWith(kMaxHeroLevel, 1000);
    tap(at(0));
    tap(kUpgradeMagic);
    EXPECT_TRUE(showsDialog());
    // With no rows, magic 0 keeps its level but cannot rise, and magic 1 stays unlearned even at
    // the highest hero level.
    EXPECT_EQ(magicLevel(ZHUDONG_SCENE, 0), 1);
    EXPECT_EQ(magicLevel(ZHUDONG_SCENE, 1), 0);
}

TEST_F(MagicScreen, TheMagicGuideRunsToItsEnd) {
    UserDefault::saveBoolCf(keys::kMagicGuide, true);
    openWith(learnedAt(2), 1000);
    pressBack();
    // The guide waits for magic 1, so a tap on another magic opens nothing, and the dialog of
    // magic 1 cannot be cancelled before its upgrade.
    tap(at(0));
    EXPECT_FALSE(showsDialog());
    tap(at(1));
    tap(kCancelButton);
    ASSERT_TRUE(showsDialog());
    tap(kUpgradeMagic);
    step();
    EXPECT_EQ(magicLevel(ZHUDONG_SCENE, 1), 2);
    finishMagicGuideFromItsSlots();
}

TEST_F(MagicScreen, OnlyTheGuidesOwnDialogInsistsOnItsUpgrade) {
    UserDefault::saveBoolCf(keys::kMagicGuide, true);
    UserDefault::saveIntCf(keys::kMagicGuideStep, magicGuide::kUpgrade);  // as a restart finds it
    openWith(learnedAt(2), 5000);
    // Opens the dialog of magic 2, which is not the guide's, and closes it once by button and once
    // by back key. Neither may move the guide on, cost coins or leave the scene.
    const auto expectClosable = [this](magicGuide::Step step) {
        const int coins = wallet::coins();
        for (const bool byBackKey : {false, true}) {
            tap(at(2));
            ASSERT_TRUE(showsDialog());
            if (byBackKey) {
                pressBack();
            } else {
                tap(kCancelButton);
            }
            EXPECT_FALSE(showsDialog()) << step << byBackKey;
            EXPECT_EQ(magicGuide::step(), step);
        }
        EXPECT_EQ(sceneId(), SCENE_MAGIC);
        EXPECT_EQ(wallet::coins(), coins);
    };
    expectClosable(magicGuide::kUpgrade);

    tap(at(1));
    // In the dialog of magic 1 both ways out are refused until the upgrade is made.
    pressBack();
    tap(kCancelButton);
    ASSERT_TRUE(showsDialog());
    tap(kUpgradeMagic);
    step();
    drag(at(1), kSlots[1]);
    drag(at(2), kSlots[2]);
    ASSERT_EQ(magicGuide::step(), magicGuide::kOpenPassives);
    expectClosable(magicGuide::kOpenPassives);
    tap(kPassiveTab);
    EXPECT_EQ(magicGuide::step(), magicGuide::kReadPassives);
}

TEST_F(MagicScreen, WithNoCoinsAndItsMagicAlreadySlottedTheGuideStillEnds) {
    UserDefault::saveBoolCf(keys::kMagicGuide, true);
    // Slot 0 is seeded with the very magic that the guide wants in slot 1. The helper expects
    // magic 0 there instead, so the start of the guide has to put the slots in order. Without
    // coins it also has to pass over the upgrade.
    UserDefault::saveIntCf(keys::kActiveSlot[0], 1);
    openWith(learnedAt(2), 0);
    finishMagicGuideFromItsSlots();
}

TEST_F(MagicScreen, TheBerserkGuideAsksForTheMiddleSlot) {
    UserDefault::saveBoolCf(keys::kBerserkGuide, true);
    UserDefault::saveIntCf(keys::kActiveSlot[2], 4);
    openWith(learnedAt(4), 0);
    tap(at(4));
    EXPECT_FALSE(showsDialog());
    // Wrong slot, then wrong magic: both are refused before the drag that the guide asks for.
    drag(at(4), kSlots[0]);
    drag(at(1), kSlots[1]);
    drag(at(4), kSlots[1]);
    // Magic 4 leaves slot 2 as it enters the middle one, so it is never in two slots.
    EXPECT_THAT(slots(), ElementsAre(SLOT_EMPTY, 4, SLOT_EMPTY));
    tap(kMapTab);
    EXPECT_EQ(sceneId(), SCENE_MAP);
    EXPECT_FALSE(magicGuide::isAnyRunning());
}

TEST_F(MagicScreen, AGuideEndsWhenItsMagicIsNotLearned) {
    UserDefault::saveBoolCf(keys::kMagicGuide, true);
    UserDefault::saveBoolCf(keys::kBerserkGuide, true);
    // At hero level 1 the magics of both guides are out of reach, so neither may hold the player:
    // the back key has to work.
    openWith(1, 1000);
    EXPECT_FALSE(shows(byTag(TAG_HELP_TEXT)));
    pressBack();
    EXPECT_EQ(sceneId(), SCENE_MAP);
}

TEST_F(MagicScreen, EveryDescriptionFitsInEveryLanguage) {
    for (const char* language : {"en", "zh", "ja"}) {
        relaunchIn(language);
        for (const MAGIC_KIND kind : {ZHUDONG_SCENE, BEIDONG_SCENE}) {
            openWith(30, 0, kind);
            for (int magic = 0; magic < magicCount(kind); ++magic) {
                tap(at(magic));
                expectTextsFit();
                tap(kCancelButton);
            }
        }
    }
}

}  // namespace
