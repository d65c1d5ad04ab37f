/*
 * Buys packs and items in the shop screen and checks what reaches the wallet. A purchase has two
 * halves: a press on a buy button makes a `doReactive` Java call, and the native callbacks
 * `payBack` and `payBackDaoju` later deliver the goods. The tests play the Java side themselves,
 * so they choose the order, the pack index and the thread of the second half. A `step()` after a
 * callback lets the screen catch up before its texts are read.
 */
#include <thread>

#include "Classes/comm/Achievements.h"
#include "Classes/comm/ButtonLayer.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/Wallet.h"
#include "Classes/results/ShopJinbiLayer.h"
#include "Classes/results/ShopNatives.h"
#include "Classes/results/ShopScene.h"
#include "tests/support/Scenario.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Shop : public Scenario {
protected:
    /// Taps the buy button on the lower edge of the plate that shows this text.
    void buy(const std::string& text) {
        // The label only serves to find its plate: the tap goes to the middle of the plate's lower
        // edge, because a tap on the text itself buys nothing.
        const Vec2 label = centreOf(byText(text));
        for (const Node* plate : findAll(byFrame("bg_shop_jinbi_kuang.png"))) {
            if (const Rect box = plate->windowBounds(); box.contains(label)) {
                return tap({box.centre().x, box.y});
            }
        }
        FAIL() << text << " stands on no plate";
    }
};

}  // namespace

TEST_F(Shop, EachPackGrantsWhatItsOfferShows) {
    open(SCENE_SHOP, {ShopScene::kPackTab, 0});
    tap(byFrame("btn_shop_jinbi_libao1.png"));
    EXPECT_THAT(takeJavaCalls(), ElementsAre(JavaCall{"doReactive", 1}));
    EXPECT_EQ(wallet::coins(), 200) << "the press alone buys nothing";
    native("payBack", {0});
    step();
    EXPECT_TRUE(shows(byText("5200")));
    EXPECT_TRUE(shows(byText("40")));

    // Java codes count from 1 and `payBack` indexes from 0. The pack of 3000 coins is asked for
    // with code 2 and paid with index 1, and `code++` then moves on to the next pack.
    int code = 2;
    for (const int amount : {3000, 10000, 15000, 20000, 30, 65, 150, 250}) {
        const bool coins = amount >= 1000;
        if (amount == 30) {
            // The diamond packs from 30 on are reached by dragging up, and the pause lets the
            // movement end before positions are read.
            drag({320, 200}, {320, 740});
            stepSeconds(3);
        }
        buy(std::to_string(amount) + (coins ? " coins" : " diamonds"));
        EXPECT_THAT(takeJavaCalls(), ElementsAre(JavaCall{"doReactive", code}));
        const Price before{wallet::coins(), wallet::diamonds()};
        native("payBack", {code++ - 1});
        EXPECT_EQ(wallet::coins() - before.coins, coins ? amount : 0);
        EXPECT_EQ(wallet::diamonds() - before.diamonds, coins ? 0 : amount);
    }
}

TEST_F(Shop, OtherTouchesAndUnknownPacksBuyNothing) {
    open(SCENE_SHOP, {ShopScene::kPackTab, 0});
    const Vec2 button = centreOf(byFrame("btn_shop_jinbi_libao1.png"));
    tap(byText("3000 coins"));
    // Letting go 60 above the button is no press.
    drag(button, button + Vec2(0, 60));
    EXPECT_THAT(takeJavaCalls(), IsEmpty());
    EXPECT_FALSE(shows(byFrame("btn_shop_jinbi_libao2.png")));
    // The nine packs have the indexes 0 to 8, so 9 and -1 lie just outside both ends.
    native("payBack", {9});
    native("payBack", {-1});
    EXPECT_EQ(wallet::coins() + wallet::diamonds(), 200);
}

TEST_F(Shop, EveryItemPurchaseGoesToTheItemPressedLast) {
    open(SCENE_SHOP, {ShopScene::kItemTab, 0});
    buy("Sword ×10");
    buy("Mana ×10");
    // Both items send the same code 0 and `payBackDaoju` names no item. Both payments therefore go
    // to Mana, the last one pressed: 3 + 2 × 10 = 23.
    EXPECT_THAT(takeJavaCalls(), ElementsAre(JavaCall{"doReactive", 0}, JavaCall{"doReactive", 0}));
    native("payBackDaoju");
    native("payBackDaoju");
    step();
    EXPECT_EQ(wallet::stock(ITEM_LAN), 23);
    EXPECT_EQ(findAll(byText("Have 23")).size(), 1);

    buy("Shuffle ×10");
    // The payment arrives while the pressed item's tab is away, and it must still reach that item.
    tap(byText("Treasure"));
    native("payBackDaoju");
    step();
    EXPECT_FALSE(shows(byText("Shuffle ×10")));
    tap(byText("Items"));
    step();
    EXPECT_EQ(wallet::stock(ITEM_REPLAY), 13);
    EXPECT_EQ(wallet::stock(ITEM_DUN), 3);
}

TEST_F(Shop, PurchasesReportedOnAnotherThreadAllCount) {
    constexpr int kPurchases = 50;
    open(SCENE_SHOP, {ShopScene::kItemTab, 0});
    std::thread java([] {
        for (int purchase = 0; purchase < kPurchases; ++purchase) {
            natives::payBackDaoju();
            natives::payBack(1);
        }
    });
    step(kPurchases);
    java.join();
    // Purchases may arrive after the last of the stepped frames, so one more frame runs once the
    // thread has ended.
    step();
    // No item was pressed here, and the purchases go to `ITEM_DUN`: 3 + 10 × 50 = 503.
    EXPECT_EQ(wallet::stock(ITEM_DUN), 3 + 10 * kPurchases);
    EXPECT_TRUE(shows(byText(std::to_string(200 + 3000 * kPurchases))));
}

TEST_F(Shop, OnlyAShopOfItsOwnHasTheTabBarAndTheBackKey) {
    open(SCENE_SHOP, {ShopScene::kPackTab, 0});
    tap(byFrame("img_jiahao_xiao1.png"));
    EXPECT_THAT(takeJavaCalls(), ElementsAre(JavaCall{"getFreeCoin", true}));
    EXPECT_TRUE(shows(byType<ButtonLayer>()));
    pressBack();
    EXPECT_EQ(sceneId(), SCENE_MAP);

    // The second argument 1 opens the shop without a tab bar, and the back key then leaves the
    // scene as it is.
    open(SCENE_SHOP, {ShopScene::kPackTab, 1});
    EXPECT_FALSE(shows(byType<ButtonLayer>()));
    pressBack();
    EXPECT_EQ(sceneId(), SCENE_SHOP);
}

TEST_F(Shop, BoughtDiamondsCanBeCountedTowardTheirAchievements) {
    open(SCENE_SHOP, {ShopScene::kPackTab, 0});
    find<ShopJinbiLayer>().SuccessDiamond(1200);
    EXPECT_EQ(achievements::claimableCount(), 2);
    EXPECT_EQ(achievements::progress(ACHIEVE_DIAMONDS_20000), 1200);
}

TEST_F(Shop, EveryTextFitsInEveryLanguage) {
    for (const char* language : {"en", "zh", "ja"}) {
        relaunchIn(language);
        for (const int tab : {ShopScene::kItemTab, ShopScene::kPackTab}) {
            open(SCENE_SHOP, {tab, 0});
            expectTextsFit();
        }
    }
}
