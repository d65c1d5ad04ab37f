/*
 * Puts the balances, the header and the chosen tab together, and swaps the tab's layer when the
 * player picks another. Purchases are reported through JiNeng, whose flag update polls to refresh
 * the balances. An embedded shop goes without the button bar and does not act on the back key.
 */
#include "Classes/results/ShopScene.h"

#include "Classes/comm/ButtonLayer.h"
#include "Classes/comm/CommFunc.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/JavaPart.h"
#include "Classes/comm/JiNeng.h"
#include "Classes/comm/RadioButton.h"
#include "Classes/comm/ScreenFiles.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/results/ShopDaojuLayer.h"
#include "Classes/results/ShopJinbiLayer.h"
#include "engine/Assets.h"

using namespace engine;

namespace {

constexpr float kHeaderHeight = 162;
constexpr float kHeaderBelowTop = 96;
constexpr int kHeaderTag = 21;
// The tab buttons are centred 162 / 2 + 50 = 131 below the window's top.
constexpr float kTabsBelowTop = kHeaderHeight / 2 + 50;
constexpr float kTabGap = 110;
constexpr int kControlsZ = 3;

}  // namespace

Ref<Scene> ShopScene::scene(int tab, bool embedded) {
    assets().purge();
    return sceneOf(make<ShopScene>(tab, embedded));
}

ShopScene::ShopScene(int tab, bool embedded) : firstTab_(tab), embedded_(embedded) {
    listenToBackKey();
}

void ShopScene::lodingRES() {
    // Comes before the widgets below, which use frames from the shop's sheets.
    screens::loadSheetsOf(SCENE_SHOP);
    addHubBackground(*this, HubBackground::Centred);
    const auto offerFreeCoins = [](MenuItem& /*plus*/) {
        playEffect(sounds::kButton);
        javaPart::getFreeCoin();
    };
    balances_.emplace(*this, *add(make<Menu>(), kControlsZ), offerFreeCoins, Price{});
    addPanel(*this, "bg_shop_shangkuang.png", {100, 50, 440, 72}, {width(), kHeaderHeight},
             {windowCentre().x, height() - kHeaderBelowTop}, 0, kHeaderTag);
    if (!embedded_) {
        // Before the tabs, whose table must be asked for touches first.
        add(make<ButtonLayer>(TAG_TAB_SHOP), ButtonLayer::kZ, ButtonLayer::kTag);
    }

    // With any other value the shop opens with its header and balances but no tabs.
    if (firstTab_ == kItemTab || firstTab_ == kPackTab) {
        const std::vector titles = {CommFunc::getLocalString("shop_daoju"),
                                    CommFunc::getLocalString("shop_cash")};
        add(make<RadioButton>(titles, kTabGap, firstTab_, [this](int tab) { callBack(tab); }),
            kControlsZ)
            ->setPosition({windowCentre().x, height() - kTabsBelowTop});
        showTab(firstTab_, 0);
    }
    startUpdates();
}

void ShopScene::callBack(int tab) {
    playEffect(sounds::kButton);
    // Either layer may be showing, so both tags are cleared before the new one is added. Picking
    // the current tab again therefore rebuilds it.
    removeChild(TAG_SHOP_JINBI);
    removeChild(TAG_SHOP_DAOJU);
    showTab(tab, kControlsZ);
}

void ShopScene::showTab(int tab, int z) {
    if (tab == kPackTab) {
        add(make<ShopJinbiLayer>(embedded_), z, TAG_SHOP_JINBI);
    } else {
        // The items hang from the header's lower edge, 96 + 81 = 177 below the window's top.
        add(make<ShopDaojuLayer>(height() - kHeaderBelowTop - kHeaderHeight / 2), z,
            TAG_SHOP_DAOJU);
    }
}

void ShopScene::update(float /*seconds*/) {
    // The balances are tested first, so that a report arriving before they exist keeps its flag
    // for a later update. The exchange then clears the flag as it reads it, giving one refresh for
    // however many reports came in between.
    if (balances_ && JiNeng::getJiNeng()->bPayBack.exchange(false)) {
        balances_->refresh();
    }
}

void ShopScene::onBackKey() {
    if (!embedded_) {
        GameManager::sharedGameManager()->runSceneWithID(SCENE_MAP, kFirstArea);
    }
}
