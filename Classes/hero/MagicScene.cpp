/*
 * Builds the magic screen and carries its guides from one prompt to the next. Tab taps come in
 * through callBack() and menu taps through doMenu(), and both consult the guides before acting.
 * The active tree reports filled slots back through helpKuangnuChange() and helpBeidongChange().
 * The tree has to be built before addGuide(), which reads magic positions from it and relies on
 * the step that the tree's constructor has settled.
 */
#include "Classes/hero/MagicScene.h"

#include "Classes/comm/ButtonLayer.h"
#include "Classes/comm/CommFunc.h"
#include "Classes/comm/CurrencyBar.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/GuideOverlay.h"
#include "Classes/comm/JavaPart.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/RadioButton.h"
#include "Classes/comm/ScreenFiles.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/SucItem.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/hero/HeroWidgets.h"
#include "Classes/hero/MagicBeidongLayer.h"
#include "Classes/hero/MagicGuide.h"
#include "Classes/hero/MagicZhudongLayer.h"
#include "engine/Assets.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr int kContentZ = 3;
constexpr float kTabGap = 110;
constexpr const char* kTabBarHole = "btn_scene_hero2.png";

/// Any guide of the game keeps the player on this screen.
bool isHeldByGuide() {
    return magicGuide::isAnyRunning() || UserDefault::getBoolCfgByKey(keys::kIsSecond, false) ||
           UserDefault::getBoolCfgByKey(keys::kIsThird, false);
}

}  // namespace

Ref<Scene> MagicScene::scene(int tab, bool showBack) {
    assets().purge();
    return sceneOf(make<MagicScene>(tab, showBack));
}

void MagicScene::lodingRES() {
    screens::loadSheetsOf(SCENE_MAGIC);
    addHubBackground(*this, HubBackground::Centred);
    listenToBackKey();

    Menu* btnMenu = add(make<Menu>(), kContentZ);
    const CurrencyBar balances(*this, *btnMenu, menuHandler());
    addBackItem(*btnMenu, menuHandler())->setVisible(bShowBack);
    addPanel(*this, "bg_shang_kuang.png", {100, 50, 440, 72}, {width(), 172},
             {width() / 2, height() - 96});
    add(make<ButtonLayer>(TAG_TAB_MAGIC), ButtonLayer::kZ, ButtonLayer::kTag);

    // Both guides begin on the active tree.
    const int tab = magicGuide::isAnyRunning() ? ZHUDONG_SCENE : iWitchScene;
    if (tab == ZHUDONG_SCENE || tab == BEIDONG_SCENE) {
        showTabs(static_cast<MAGIC_KIND>(tab));
        showTree(static_cast<MAGIC_KIND>(tab));
    }
    // Asked a second time because building the active tree runs magicGuide::prepare(), which may
    // have ended the guide that chose the tab. If a guide still runs, the tab was forced to the
    // active one, so tree_ is not null in addGuide().
    if (magicGuide::isAnyRunning()) {
        addGuide();
    }
    showWaitingBanners(*this);
}

// Replaces the whole row of tabs, which is how helpBeidongChange() resets the lit tab without
// changing the tree.
void MagicScene::showTabs(MAGIC_KIND selected) {
    if (tabs_) {
        tabs_->remove();
    }
    const std::vector titles{CommFunc::getLocalString("magic_positive"),
                             CommFunc::getLocalString("magic_negative")};
    const auto onSelect = [this](int index) {
        callBack(index == 0 ? ZHUDONG_SCENE : BEIDONG_SCENE);
    };
    tabs_ = add(make<RadioButton>(titles, kTabGap, selected == ZHUDONG_SCENE ? 0 : 1, onSelect),
                kContentZ);
    tabs_->setPosition({width() / 2, height() - 136});
}

void MagicScene::showTree(MAGIC_KIND kind) {
    if (tree_) {
        tree_->remove();
    }
    if (kind == ZHUDONG_SCENE) {
        // The layer's constructor runs before tree_ is assigned, so nothing that it calls on this
        // screen may use tree_.
        tree_ = add(make<MagicZhudongLayer>(*this), kContentZ, kActiveTreeTag);
    } else {
        tree_ = add(make<MagicBeidongLayer>(*this), kContentZ, kPassiveTreeTag);
    }
}

void MagicScene::addGuide() {
    using namespace magicGuide;
    const bool isBerserk = isBerserkGuideRunning();
    const char* magicText = step() == kTapMagic ? "helpjineng_1" : "helpjineng_3";
    guide::addTextBox(*this, isBerserk ? "helpkuangnu_1" : magicText, std::nullopt, menuHandler(),
                      guideTextWidth());

    CutoutNode* mask = guide::showMask(*this);
    for (const int magic : isBerserk ? std::vector<int>{HERO_ZHUDONG_KUANGNU}
                                     : std::vector{kUpgradedMagic, kOtherMagic}) {
        guide::cutHole(*mask, CommFunc::getLocalPngName("img_magscene_zhudong_kong"),
                       tree_->positionOf(magic));
    }
    // The hand goes to the upgraded magic for either guide; in the berserk guide it is hidden
    // again just below.
    guide::addHand(*this, tree_->positionOf(kUpgradedMagic) + Vec2{40, -20});

    // While a guide asks for a drag, the tree shows it with a hand of its own.
    const bool asksForDrag = isBerserk || step() == kFillSecondSlot;
    guide::setShown(*this, {TAG_HELP_OVERLAY, TAG_HELP_HAND}, !asksForDrag);
}

void MagicScene::helpKuangnuChange() {
    guide::setText(*this, "helpkuangnu_2");
    guideToMapTab(*this, kTabBarHole);
    // The kBerserkGuide flag stays set, so the tabs, the way back and the currency buttons remain
    // locked. If the active tree is built again, prepare() puts this step back to 0.
    UserDefault::saveIntCf(keys::kBerserkGuideStep, 1);
}

void MagicScene::helpBeidongChange() {
    // An earlier, refused tap may have left the passive tab lit, and a lit tab takes no taps.
    showTabs(ZHUDONG_SCENE);
    guide::setText(*this, "helpjineng_5");
    raiseGuideText(*this);
    guide::showMask(*this, kButtonFrame, {width() / 2 + 130, height() - 140});
    guide::pointAt(*this, {width() / 2 + 170, height() - 140});
}

void MagicScene::callBack(MAGIC_KIND kind) {
    playEffect(sounds::kButton);
    // At kOpenPassives, a tap on the passive tab is the one change of tab let through while a
    // guide runs. The step moves on at once, so a later tap meets the refusal below.
    if (magicGuide::step() == magicGuide::kOpenPassives && kind == BEIDONG_SCENE) {
        magicGuide::setStep(magicGuide::kReadPassives);
        guide::setText(*this, "helpjineng_6");
        guide::showMask(*this);
        guide::setShown(*this, {TAG_HELP_HAND}, false);
        guide::addArrow(*this);
    } else if (magicGuide::isAnyRunning()) {
        return;
    }
    showTree(kind);
}

MenuItem::Handler MagicScene::menuHandler() {
    return [this](MenuItem& item) { doMenu(item.tag()); };
}

// While a guide holds the player, the currency buttons do nothing and the back item only makes its
// sound. A tap on the text box counts only at kReadPassives; the step then becomes kLeave, so a
// second tap has no effect.
void MagicScene::doMenu(int tag) {
    if ((tag == TAG_ADD_COIN || tag == TAG_ADD_DIAMOND) && !isHeldByGuide()) {
        engine::log("JINBI_SCENE");
        playEffect(sounds::kButton);
        javaPart::getFreeCoin();
    } else if (tag == TAG_BACK) {
        playEffect(sounds::kButton);
        if (!isHeldByGuide()) {
            returnToLastFight();
        }
    } else if (tag == TAG_HELP_TEXTBOX && magicGuide::step() == magicGuide::kReadPassives) {
        magicGuide::setStep(magicGuide::kLeave);
        guideToMapTab(*this, kTabBarHole);
        guide::setShown(*this, {TAG_HELP_TEXTBOX, TAG_HELP_TEXT, TAG_HELP_ARROW}, false);
    }
}

// Leads to the map, whereas the back item returns to the last fight; both refuse while a guide
// holds the player.
void MagicScene::onBackKey() {
    if (!isHeldByGuide()) {
        GameManager::sharedGameManager()->runSceneWithID(SCENE_MAP, kFirstArea);
    }
}
