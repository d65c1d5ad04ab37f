/*
 * Lays out the hero screen and answers its menu and the back key. `lodingRES` loads the sheets
 * first, then places everything against the window's edges, so that a taller window stretches the
 * outer frame and leaves the strips at the top. The figures in the stat panel are worked out
 * afresh from the stored equipment and passive magic. Menu items share one handler and are told
 * apart by tag, and a guide that is still due takes precedence over what they do.
 */
#include "Classes/hero/HeroScene.h"

#include <fmt/core.h>

#include <algorithm>

#include "Classes/comm/ButtonLayer.h"
#include "Classes/comm/CommFunc.h"
#include "Classes/comm/CurrencyBar.h"
#include "Classes/comm/Experience.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/JavaPart.h"
#include "Classes/comm/JiNeng.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/MagicTable.h"
#include "Classes/comm/ScreenFiles.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/SucItem.h"
#include "Classes/comm/TextFormat.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/hero/HeroWidgets.h"
#include "engine/Assets.h"

using namespace engine;

namespace {

constexpr int kTopFrameZ = 1;
constexpr int kOuterFrameZ = 2;
constexpr int kMenuZ = 3;

constexpr Vec2 kTopFramePicture{640, 202};
constexpr Vec2 kOuterFramePicture{640, 744};
// From the window's upper edge.
constexpr float kTopFrameDrop = 124;
constexpr float kItemStripDrop = 154;

constexpr float kStripMargin = 40;
/// The five items and a plus.
constexpr int kStripSlots = kItemCount + 1;
constexpr int kStockWhenUnknown = 6;
constexpr float kCriticalWhenUnknown = 0.1f;
constexpr TextStyle kNumberStyle{20, colours::kGold};

Vec2 stripSlot(int slot) {
    // In a window 640 wide a step is (640 - 80) / 6, about 93.3. The half step centres the picture
    // in its slot, so slot 0 lies at about 86.7 and slot 5, the plus, at about 553.3.
    const float step = (windowSize().x - 2 * kStripMargin) / kStripSlots;
    return {kStripMargin + (static_cast<float>(slot) + 0.5f) * step,
            windowSize().y - kItemStripDrop};
}

int passiveLevel(HERO_BEIDONG magic) {
    // -1 and not 0 marks a magic whose flag is not set, so that it cannot be taken for one at
    // level 0.
    return JiNeng::getJiNeng()->bBeidongOk[magic] ? magicLevel(BEIDONG_SCENE, magic) : -1;
}

}  // namespace

Ref<Scene> HeroScene::scene(bool showBack) {
    // Purging comes before the new scene is made, so it cannot drop anything that this scene
    // loads.
    assets().purge();
    return sceneOf(make<HeroScene>(showBack));
}

void HeroScene::lodingRES() {
    screens::loadSheetsOf(SCENE_HERO);
    addHubBackground(*this, HubBackground::Centred);
    listenToBackKey();

    Menu* menu = add(make<Menu>(), kMenuZ);
    const CurrencyBar balances(*this, *menu, menuHandler());
    // The back item is made either way and merely hidden when the caller wants none.
    addBackItem(*menu, menuHandler())->setVisible(bShowBack);
    addPanel(*this, "bg_heroscene_shang_kuang.png", Rect::at({0, 0}, kTopFramePicture),
             {width(), kTopFramePicture.y}, {width() / 2, height() - kTopFrameDrop}, kTopFrameZ);
    addItemStrip(*menu);
    add(make<ButtonLayer>(TAG_TAB_HERO), ButtonLayer::kZ, ButtonLayer::kTag);
    spWaiKuang = add(makeOuterFrame(), kOuterFrameZ);

    Sprite* portrait = add(make<Sprite>(assets().picture("heroscence_hero.png")));
    const Vec2 fit = spWaiKuang->size() / kOuterFramePicture;
    // The smaller ratio keeps the portrait's proportions and fits it to the frame. In a window of
    // 640 by 960 the frame is 640 by 610, the ratios are 1 and about 0.82, and 0.82 is used.
    portrait->setScale(std::min(fit.x, fit.y));
    // `bounds` must be read after the scale is set, or the portrait would not end at the window's
    // right edge.
    portrait->setPosition({width() - portrait->bounds().width / 2, spWaiKuang->y()});

    addStatPanel();
    addTable();
    addGuides();
    showWaitingBanners(*this);
}

Ref<Scale9Sprite> HeroScene::makeOuterFrame() const {
    // The inner rectangle leaves 100 on each side of the 640 by 744 picture, and these borders
    // keep their size when the frame is stretched.
    auto frame = make<Scale9Sprite>("bg_heroscene_wai_kuang.png", Rect{100, 100, 440, 544});
    // The frame runs from 130 above the window's lower edge to 220 below its upper edge: from 130
    // to 740 when the window is 960 high.
    frame->setSize({width(), height() - 350});
    frame->setPosition({width() / 2, frame->height() / 2 + 130});
    return frame;
}

void HeroScene::addItemStrip(Menu& menu) {
    for (int item = 0; item < kItemCount; ++item) {
        // One index picks the picture, the slot and the stock, so `keys::kItemStock` must keep the
        // order of `ITEM_TYPE`.
        const Sprite* picture =
            addSprite(*this, keys::kItemStock[item], stripSlot(item), kTopFrameZ);
        Sprite* badge = addSprite(*this, "btn_num.png", {}, kTopFrameZ);
        badge->setPosition(
            {picture->x() + badge->width() * 2 / 3, picture->bounds().y + badge->height() / 2});
        const int stock = wallet::stock(static_cast<ITEM_TYPE>(item), kStockWhenUnknown);
        Label* count =
            addLabel(*this, std::to_string(stock), kNumberStyle, badge->position(), kMenuZ);
        // A long number is narrowed to the picture's width, so that it does not run into the next
        // slot.
        shrinkToWidth(*count, picture->width());
    }
    addItem(menu, "img_heroscene_jia_normal.png", "img_heroscene_jia_checked.png",
            stripSlot(kItemCount), TAG_ADD_ITEM, menuHandler(), 1);
}

HeroSheet HeroScene::addEquip() {
    Equip& equip = *Equip::SharedEquip();
    // `Equip` is shared and may hold sums from before an upgrade, so it is refreshed before the
    // sheet is worked out from it.
    equip.refreshAll();
    return heroSheet(heroLevel(), equip,
                     {.armour = passiveLevel(HERO_BEIDONG_HUJIA),
                      .blood = passiveLevel(HERO_BEIDONG_BLOOD),
                      .mana = passiveLevel(HERO_BEIDONG_LAN)});
}

void HeroScene::addStatPanel() {
    Sprite* panel = addSprite(*this, "bg_heroscene_xiangqing_kuang.png", {});
    panel->setPosition({stripSlot(ITEM_REPLAY).x, panel->height() / 2 + 150});

    // Only a fight works the critical chance out; until the first one, this stands in for it.
    const float critical = UserDefault::getFloatCfgByKey(keys::kHeroCritical, kCriticalWhenUnknown);
    UserDefault::saveFloatCf(keys::kHeroCritical, critical);

    const auto line = [](const char* key, int value) {
        return formatText(CommFunc::getLocalString(key), value);
    };
    const auto addColumn = [&](float x, std::initializer_list<std::string> lines) {
        float top = panel->bounds().top() - 15;
        for (const std::string& text : lines) {
            Label* label = addCornerLabel(*this, text, kNumberStyle, {});
            label->setPosition({x, top - label->height()});
            top = label->y() - 4;
        }
    };
    const HeroSheet sheet = addEquip();
    addColumn(panel->bounds().x + 10,
              {fmt::format("{}: {}", CommFunc::getLocalString("hero_level"), heroLevel()),
               line("hero_attack", sheet.iAttack), line("hero_magic", sheet.iMagic)});
    // `x` is the panel's middle, so the second column starts in its right half.
    addColumn(panel->x() + 10, {line("hero_life", sheet.iBlood), line("hero_shelter", sheet.iHuJia),
                                criticalText(critical)});
}

MenuItem::Handler HeroScene::menuHandler() {
    return [this](MenuItem& item) { doMenu(item.tag()); };
}

void HeroScene::doMenu(int tag) {
    // While either guide is due, a tap on any item, the back item included, goes to the guide and
    // does nothing else.
    if (isFlagSet(keys::kIsThird) || isFlagSet(keys::kEquipGuide)) {
        dismissThirdGuide();
    } else if (tag == TAG_ADD_COIN || tag == TAG_ADD_DIAMOND || tag == TAG_ADD_ITEM) {
        playEffect(sounds::kButton);
        javaPart::getFreeCoin();
    } else if (tag == TAG_BACK) {
        playEffect(sounds::kButton);
        returnToLastFight();
    }
}

void HeroScene::onBackKey() {
    // False when absent, unlike the buttons: a guide that the save lacks never holds the back key.
    if (!UserDefault::getBoolCfgByKey(keys::kIsThird, false) &&
        !UserDefault::getBoolCfgByKey(keys::kEquipGuide, false)) {
        // The key leads to the map, whereas the back item returns to the last fight. Under a guide
        // the key is ignored and does not dismiss it.
        GameManager::sharedGameManager()->runSceneWithID(SCENE_MAP, kFirstArea);
    }
}
