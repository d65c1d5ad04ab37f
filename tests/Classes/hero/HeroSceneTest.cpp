/*
 * Drives the hero screen by simulated touches and checks the outcome in stored values, wallet and
 * visible nodes. A test first writes the state it needs into storage, then opens the scene through
 * openWith, which stores hero level and money before the screen reads them. tapPart opens a part's
 * dialog, and taps at fixed places from the shared header act on it. One plain test checks the
 * hero's computed stats without a scene.
 */
#include "Classes/comm/Achievements.h"
#include "Classes/comm/ButtonLayer.h"
#include "Classes/comm/CurrencyBar.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/GuideOverlay.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/NoMoneyLayer.h"
#include "Classes/comm/SucItem.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/hero/EquipUpgradeLayer.h"
#include "Classes/hero/HeroScene.h"
#include "tests/Classes/hero/Places.h"
#include "tests/support/Scenario.h"

#include <fmt/core.h>

using namespace places;

namespace {

// The first entry has to be the shoes, because tests pair it with rows read for EQUIP_SHOES.
constexpr const EquipPart& kShoes = kEquipParts[0];

class HeroScreen : public Scenario {
protected:
    void openWith(int heroLevel, Price funds) {
        UserDefault::saveIntCf(keys::kHeroLevel, heroLevel);
        UserDefault::saveIntCf(keys::kCoins, funds.coins);
        UserDefault::saveIntCf(keys::kDiamonds, funds.diamonds);
        open(SCENE_HERO, {1});
    }

    /// Scrolls the table until the part's picture is in view, and taps it.
    void tapPart(const EquipPart& part) {
        // The frame name depends on the part's current level, so the query is built anew for each
        // tap; one kept from before an upgrade would look for the old picture.
        const NodeQuery picture = byFrame(WitchEquip(part, partLevel(part)));
        // A picture whose centre lies below y 170 counts as out of reach even when it is shown.
        // There is a single drag, in one direction, and the second after it lets the table come to
        // rest before the position is read again.
        if (!shows(picture) || centreOf(picture).y < 170) {
            drag({200, 200}, {200, 700});
            stepSeconds(1);
        }
        tap(picture);
    }

    bool showsDialog() { return shows(byType<EquipUpgradeLayer>()); }
};

TEST(HeroSheetRules, PassivesRaiseTheirStatAndTruncate) {
    const Equip bare;
    EXPECT_EQ(heroSheet(1, bare, {}).iHuJia, 150);
    // The gain is not proportional to the passive's level: level 1 adds 7 to the bare 150, while
    // level 3 adds 13 and not 21.
    EXPECT_EQ(heroSheet(1, bare, {.armour = 1}).iHuJia, 157);
    const HeroSheet sheet = heroSheet(1, bare, {.armour = 3, .blood = 10, .mana = 2});
    EXPECT_EQ(sheet.iHuJia, 163);
    EXPECT_EQ(sheet.iBlood, 153);
    EXPECT_EQ(sheet.iMagic, 53);
    EXPECT_EQ(sheet.iAttack, 40);
}

TEST_F(HeroScreen, EveryPartRisesThroughEveryGradeAtItsShownPrice) {
    // The money is given once and has to last for all upgrades of all parts.
    openWith(kMaxHeroLevel, {1000000, 1000});
    for (const EquipPart& part : kEquipParts) {
        for (int level = 1; level < kMaxEquipLevel; ++level) {
            SCOPED_TRACE(fmt::format("{} at {}", part.nameWord, level));
            // The price is measured as the drop in the wallet, so the balance is read before the
            // upgrade. The texts are also taken before it, while the dialog still offers this
            // level's price.
            const Price before{wallet::coins(), wallet::diamonds()};
            tapPart(part);
            const std::vector<std::string> shown = texts();
            tap(kUpgradePart);
            step();
            ASSERT_EQ(partLevel(part), level + 1);
            EXPECT_THAT(shown, testing::IsSupersetOf(
                                   {fmt::format("Cost:  {}", before.coins - wallet::coins()),
                                    std::to_string(before.diamonds - wallet::diamonds())}));
        }
        // The achievement is expected on the pass for EQUIP_WUQI alone, which assumes that this
        // part comes last in kEquipParts: a state reached earlier would carry over to the parts
        // after it.
        EXPECT_EQ(achievements::state(ACHIEVE_EQUIP_LEVEL_40),
                  part.type == EQUIP_WUQI ? ACHIEVE_REACHED : ACHIEVE_RUNNING);
    }
    tapPart(kEquipParts.back());
    EXPECT_TRUE(shows(byType<NoMoneyLayer>())) << "no part passes the hero's level";
}

TEST_F(HeroScreen, AnAchievementOfAnUpgradeIsAnnouncedOnTheScreenBuiltAnew) {
    // One step short of the achievement: the single upgrade from 9 to 10 has to complete it.
    UserDefault::saveIntCf(keys::kEquipLevel[kShoes.type], 9);
    UserDefault::saveIntCf(keys::achievementProgress(ACHIEVE_EQUIP_LEVEL_10), 4);
    openWith(kMaxHeroLevel, {1000000, 1000});
    tapPart(kShoes);
    tap(kUpgradePart);
    // The announcement must still be up after 2.2 seconds and gone after 2.6.
    stepSeconds(2.2f);
    EXPECT_TRUE(shows(byFrame("success_item_6.png")));
    stepSeconds(0.4f);
    EXPECT_FALSE(shows(byType<SucItem>()));
    open(SCENE_HERO, {1});
    EXPECT_FALSE(shows(byType<SucItem>())) << "only once";
}

TEST_F(HeroScreen, OneCoinShortLocksTheDialog) {
    // Row 2 holds the price of going from level 1 to 2. Hero level 2 just permits that, so money
    // is the one thing lacking.
    const Price price = readEquipRow(EQUIP_SHOES, 2)->price;
    openWith(2, {price.coins - 1, price.diamonds});
    tap({250, 630});
    EXPECT_FALSE(showsDialog()) << "a row's text takes no taps";
    tapPart(kShoes);
    tap(kUpgradePart);
    EXPECT_EQ(partLevel(kShoes), 1);
    tap(kCloseButton);

    // Now the funds equal the price exactly, which must be enough and leaves zero coins.
    wallet::addCoins(1);
    tapPart(kShoes);
    dragThrough({kUpgradePart, {320, 500}, kUpgradePart});
    EXPECT_EQ(partLevel(kShoes), 1) << "the press was dropped when the finger left";
    tap(kUpgradePart);
    EXPECT_EQ(partLevel(kShoes), 2);
    EXPECT_EQ(wallet::coins(), 0);
}

TEST_F(HeroScreen, AMissingRowIsNeverAFreeUpgrade) {
    replaceContent("dragon_equip.plist", "<plist><dict></dict></plist>");
    relaunch();
    expectFault("dragon_equip.plist");
    // Level and money would both allow an upgrade, so the lock can come from the missing row
    // alone.
    openWith(5, {1000, 1000});
    tapPart(kShoes);
    EXPECT_TRUE(shows(byFrame("btn_lock.png")));
    tap(kUpgradePart);
    EXPECT_EQ(partLevel(kShoes), 1);
}

TEST_F(HeroScreen, TheGuideInsistsOnOneUpgradeAndThenLeadsToTheMap) {
    UserDefault::saveBoolCf(keys::kEquipGuide, true);
    openWith(2, {1200, 50});
    // Neither the back key nor the back button may leave the screen while the guide waits for its
    // upgrade.
    pressBack();
    tap(byTag(TAG_BACK));
    EXPECT_EQ(sceneId(), SCENE_HERO);
    tapPart(kShoes);
    tap(kCloseButton);
    ASSERT_TRUE(showsDialog());
    tap(kUpgradePart);
    EXPECT_FALSE(isFlagSet(keys::kEquipGuide));
    EXPECT_TRUE(shows(byTextPart("tap Map")));
    tap(kMapTab);
    EXPECT_EQ(sceneId(), SCENE_MAP);
}

TEST_F(HeroScreen, TheGuideNeverTrapsAPlayerWhoCannotUpgrade) {
    // In the first case the hero's level blocks each upgrade, in the second the empty wallet. The
    // flag is set again on each pass because opening the screen clears it.
    for (const auto& [heroLevel, coins] : {std::pair{1, 1200}, {2, 0}}) {
        UserDefault::saveBoolCf(keys::kEquipGuide, true);
        openWith(heroLevel, {coins, 0});
        EXPECT_FALSE(isFlagSet(keys::kEquipGuide));
        EXPECT_FALSE(shows(byTag(TAG_HELP_OVERLAY)));
    }

    // With one part too dear and another within reach, the guide goes on and the dialog closes.
    UserDefault::saveBoolCf(keys::kEquipGuide, true);
    // The coins just cover the head's second level but not the next level of shoes at 30.
    UserDefault::saveIntCf(keys::kEquipLevel[EQUIP_SHOES], 30);
    openWith(40, {readEquipRow(EQUIP_HEAD, 2)->price.coins, 0});
    tapPart(kShoes);
    tap(kCloseButton);
    EXPECT_FALSE(showsDialog());
    EXPECT_TRUE(isFlagSet(keys::kEquipGuide));
}

TEST_F(HeroScreen, BackLeadsToWhereTheLastFightWasChosen) {
    // Areas and dungeons share one stored key, so the back button has to tell 100 from 15 by
    // value.
    const int kDungeonThree = 15;
    for (const std::vector<int>& screen : {std::vector<int>{SCENE_HERO, 1}, {SCENE_MAGIC, 3, 1}}) {
        for (const auto& [area, scene] :
             {std::pair{100, SCENE_LEVEL}, {kDungeonThree, SCENE_FUBEN}}) {
            UserDefault::saveIntCf(keys::kLastFightArea, area);
            // The first number is the scene and the rest are its arguments.
            open(screen[0], {screen.begin() + 1, screen.end()});
            tap(byFrame("btn_map_back1.png"));
            EXPECT_EQ(sceneId(), scene);
        }
    }
}

TEST_F(HeroScreen, EveryGradeFitsAndIsWordedInEveryLanguage) {
    // The lead bytes of the characters from the kana to the end of the common ideographs.
    const auto isInEastAsianScript = [](std::string_view text) {
        // UTF-8 continuation bytes lie between 0x80 and 0xBF, so testing every byte finds lead
        // bytes without decoding. The cast matters where char is signed, as 0xE3 would compare as
        // a negative number.
        return std::ranges::any_of(text, [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte >= 0xE3 && byte <= 0xE9;
        });
    };
    for (const char* language : {"en", "zh", "ja"}) {
        relaunchIn(language);
        for (const int level : {1, 19, 29, 39, 49}) {
            for (const keys::IntKey key : keys::kEquipLevel) {
                UserDefault::saveIntCf(key, level);
            }
            openWith(kMaxHeroLevel, {0, 0});
            for (const EquipPart& part : kEquipParts) {
                tapPart(part);
                expectTextsFit();
                for (const engine::Node* node : findAll(byType<engine::TextNode>())) {
                    const std::string& text = static_cast<const engine::TextNode&>(*node).text();
                    // The string_view compares the characters; two plain pointers would compare
                    // addresses. For the other languages the check passes at once.
                    EXPECT_TRUE(language != std::string_view("en") || !isInEastAsianScript(text))
                        << text;
                }
                tap(kCloseButton);
            }
        }
    }
}

}  // namespace
