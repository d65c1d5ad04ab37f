/// The Java part grants things on its own threads while the game earns and spends.
#include <atomic>
#include <thread>

#include "Classes/battle/BattleIds.h"
#include "Classes/battle/BattleNatives.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/ModalLayer.h"
#include "Classes/comm/Wallet.h"
#include "Classes/results/ShopNatives.h"
#include "Classes/results/ShopPacks.h"
#include "Classes/world/TitleNatives.h"
#include "tests/play/PlayTest.h"
#include "tools/bot/Player.h"

using namespace monkey;

namespace {

constexpr int kThreads = 3;
constexpr int kCoinsIndex = kItemCount;
constexpr int kDiamondsIndex = kItemCount + 1;

struct Balances {
    int coins = wallet::coins();
    int diamonds = wallet::diamonds();
    int refreshes = wallet::stock(ITEM_REPLAY);
};

/// Calls every native that grants something, or that leaves a flag for a screen.
void grantOnce() {
    natives::addCoin(3);
    natives::addCoinShop(kCoinsIndex, 7);
    natives::addCoinShop(kDiamondsIndex, 2);
    natives::addCoinShop(ITEM_REPLAY, 1);
    natives::payBackGift(12);
    natives::payBack(0);
    natives::callBack(true);
    natives::enableShowPopAD();
    natives::payBackDaoju();
}

constexpr Price kGrant{3 + 7 + 10 + kShopPacks[0].coins, 3 + 2 + 10 + kShopPacks[0].diamonds};

/// The hero can afford all of it without any grant, so it goes the same way with them.
void earnAndSpend(Device& device) {
    bot::Player player(device.game());
    const auto open = [&](SCENE_ID scene, const char* arguments) {
        device.command(fmt::format("scene {} {}", +scene, arguments));
        player.settle();
    };
    for (int round = 0; round < 3; ++round) {
        open(SCENE_WIN, "0 102 1 5 2 0 1");

        open(SCENE_HERO, "0");
        player.tap(*player.scrollToRow(0).child(0));
        player.tap(*player.find<ModalLayer>().child(0));

        device.store().setFloat(keys::kHeroBlood, 1);
        open(SCENE_GAME, "0 102 1 0");
        player.wait(1);
        player.tap(player.find(TAG_RECOVER_OK));
        player.tap(player.find(TAG_ITEM_REPLAY));

        open(SCENE_SHOP, "0 0");
        for (int purchase = 0; purchase < 50; ++purchase) {
            EXPECT_TRUE(wallet::pay({11, 1}));
            wallet::earnCoins(5);
        }
    }
}

using NativeThreads = PlayTest;

TEST_F(NativeThreads, TheBalancesAddUpExactly) {
    prepareSave(Save::Late);
    const Balances undisturbed = [&] {
        const TemporaryFolder copy;
        Device device(onCopyOfSave(copy));
        const Balances start;
        earnAndSpend(device);
        EXPECT_LT(wallet::stock(ITEM_REPLAY), start.refreshes);
        return Balances{};
    }();

    Device device(options);
    std::atomic<int> grants = 0;
    {
        std::vector<std::jthread> threads(kThreads);
        for (std::jthread& thread : threads) {
            thread = std::jthread([&grants](const std::stop_token& stop) {
                // The limit keeps the sums far from the end of int on however slow a machine.
                while (!stop.stop_requested() && grants < 10'000) {
                    grantOnce();
                    ++grants;
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
            });
        }
        earnAndSpend(device);
    }
    const Balances balances;
    EXPECT_GT(grants, kThreads);
    EXPECT_EQ(balances.coins, undisturbed.coins + grants * kGrant.coins);
    EXPECT_EQ(balances.diamonds, undisturbed.diamonds + grants * kGrant.diamonds);
    EXPECT_EQ(balances.refreshes, undisturbed.refreshes + grants);
}

}  // namespace
