/*
 * Builds the bar of tabs and turns a touch into a change of screen. A touch that begins on an
 * unlocked tab sets pressed_, sliding off clears it, and lifting the finger on it opens the tab
 * unless it is already the active one. Flags stored for the guides decide which tabs refuse
 * touches, and opening the map clears the flags of guides that have reached their last step.
 */
#include "Classes/comm/ButtonLayer.h"

#include <array>

#include "Classes/comm/CommFunc.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/JavaPart.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/comm/Widgets.h"

using namespace engine;

namespace {

struct Tab {
    TAB_ID id;
    const char* normalFrame;
    const char* pressedFrame;
    const char* captionKey;
};

// Must follow the order of TAB_ID without gaps: onTouchBegan finds a button at index tab -
// TAG_TAB_MAP, so the hero tab is index 1.
constexpr std::array kTabs = {
    Tab{TAG_TAB_MAP, "btn_scene_ditu1.png", "btn_scene_ditu2.png", "scene_map"},
    Tab{TAG_TAB_HERO, "btn_scene_hero1.png", "btn_scene_hero2.png", "scene_hero"},
    Tab{TAG_TAB_MAGIC, "btn_scene_magic1.png", "btn_scene_magic2.png", "scene_magic"},
    Tab{TAG_TAB_TASK, "btn_scene_fuben1.png", "btn_scene_fuben2.png", "scene_task"},
    Tab{TAG_TAB_SHOP, "btn_scene_shop1.png", "btn_scene_shop2.png", "shop_shop"},
};

/// Where two tabs touch, the one earlier in this order takes the touch.
constexpr std::array kTouchOrder = {TAG_TAB_MAGIC, TAG_TAB_HERO, TAG_TAB_MAP, TAG_TAB_TASK,
                                    TAG_TAB_SHOP};

constexpr int kBackgroundTag = 10;
constexpr int kButtonZ = 3;
constexpr int kCaptionZ = 4;
constexpr float kMargin = 40;
constexpr float kButtonY = 60;
constexpr float kCaptionY = 20;
constexpr float kCaptionScale = 1.5f;

// The steps at which the two magic guides ask for the map tab, which ends them.
constexpr int kMagicGuideLastStep = 7;
constexpr int kBerserkGuideLastStep = 1;

// Gives the centre of a tab's slot. In a window 640 wide, five slots share 560, so each is 112
// wide; the map's centre is 40 + 56 = 96 and the shop's 40 + 112 * 4.5 = 544.
float slotX(TAB_ID tab) {
    const float slotWidth = (windowSize().x - 2 * kMargin) / kTabs.size();
    return kMargin + slotWidth * (static_cast<float>(tab - TAG_TAB_MAP) + 0.5f);
}

TAB_ID tabOf(const BtnSprite& button) {
    return static_cast<TAB_ID>(button.sprite().tag());
}

bool isMagicGuideAtLastStep() {
    return UserDefault::getIntCfgByKey(keys::kMagicGuideStep) == kMagicGuideLastStep;
}

/// A guide locks the tabs that would lead away from it.
bool isLocked(TAB_ID tab) {
    const bool equipGuide = isFlagSet(keys::kEquipGuide);
    const bool magicGuide = isFlagSet(keys::kMagicGuide);
    const bool berserkGuide = isFlagSet(keys::kBerserkGuide);
    switch (tab) {
        // The map must open at the last step of the magic guide, because endFinishedGuides runs
        // only on the way there.
        case TAG_TAB_MAP: return equipGuide || (magicGuide && !isMagicGuideAtLastStep());
        case TAG_TAB_HERO: return magicGuide || berserkGuide;
        case TAG_TAB_MAGIC: return equipGuide;
        default: return equipGuide || magicGuide || berserkGuide;
    }
}

// A berserk guide with no stored step counts as finished, since the fallback passed here is its
// last step. The magic guide's step is read without such a fallback.
void endFinishedGuides() {
    if (isFlagSet(keys::kBerserkGuide) &&
        UserDefault::getIntCfgByKey(keys::kBerserkGuideStep, kBerserkGuideLastStep) ==
            kBerserkGuideLastStep) {
        UserDefault::saveBoolCf(keys::kBerserkGuide, false);
        UserDefault::saveIntCf(keys::kBerserkGuideStep, -1);
        UserDefault::saveBoolCf(keys::kBerserkTaught, true);
    }
    if (isFlagSet(keys::kMagicGuide) && isMagicGuideAtLastStep()) {
        UserDefault::saveBoolCf(keys::kMagicGuide, false);
    }
}

}  // namespace

ButtonLayer::ButtonLayer(TAB_ID activeTab) : activeTab_(activeTab) {
    loadSheets({"button_layer_list.plist"});
    add(CommFunc::getTabBgSprite("bg_xia_kuang.png"), 0, kBackgroundTag);
    addSprite(*this, kPressedMarkerFrame, {slotX(activeTab), kButtonY});
    for (const Tab& tab : kTabs) {
        buttons_.push_back(make<BtnSprite>(*this, kButtonZ, tab.normalFrame, tab.pressedFrame,
                                           slotX(tab.id), kButtonY, tab.id, activeTab));
        auto caption =
            make<BitmapLabel>(CommFunc::getLocalString(tab.captionKey), "font_caidan.fnt");
        caption->setPosition({slotX(tab.id), kCaptionY});
        caption->setScale(kCaptionScale);
        add(caption, kCaptionZ);
    }
    listenToTouches(0);
}

bool ButtonLayer::onTouchBegan(const Touch& touch) {
    for (const TAB_ID tab : kTouchOrder) {
        const Ref<BtnSprite>& button = buttons_[tab - TAG_TAB_MAP];
        if (button->bInside(touch.point.x, touch.point.y)) {
            if (isLocked(tabOf(*button))) {
                // Refusing the touch leaves pressed_ null, so the later handlers have nothing to
                // release or open.
                return false;
            }
            pressed_ = button.get();
            pressed_->setPressed();
            break;
        }
    }
    return true;
}

void ButtonLayer::onTouchMoved(const Touch& touch) {
    // Sliding off is final for this touch: only onTouchBegan sets pressed_, so coming back does
    // not press the tab again.
    if (pressed_ && !pressed_->bInside(touch.point.x, touch.point.y)) {
        release();
    }
}

void ButtonLayer::onTouchEnded(const Touch& touch) {
    // Checks the point of release as well, so a finger lifted off the tab opens nothing even if no
    // move was reported before.
    onTouchMoved(touch);
    if (pressed_ && tabOf(*pressed_) != activeTab_) {
        open(tabOf(*pressed_));
    }
    release();
}

void ButtonLayer::onTouchCancelled(const Touch& /*touch*/) {
    release();
}

void ButtonLayer::release() {
    if (pressed_) {
        std::exchange(pressed_, nullptr)->setNormal();
    }
}

void ButtonLayer::open(TAB_ID tab) {
    playEffect(sounds::kButton);
    const std::optional<SCENE_ID> screen = screenOf(tab);
    // Returning here leaves activeTab_ alone, so the same tab can open the offer again.
    if (!screen) {
        return javaPart::getFreeCoin();  // The offer opens over this screen.
    }
    GameManager& manager = *GameManager::sharedGameManager();
    switch (*screen) {
        case SCENE_MAP:
            endFinishedGuides();
            manager.runSceneWithID(SCENE_MAP,
                                   UserDefault::getIntCfgByKey(keys::kMapPage, kFirstArea));
            break;
        case SCENE_HERO: manager.runSceneWithID(SCENE_HERO, false); break;
        case SCENE_MAGIC: manager.runSceneWithID(SCENE_MAGIC, ZHUDONG_SCENE, false); break;
        default: manager.runSceneWithID(*screen); break;
    }
    // From now on another tap on this tab does nothing, because onTouchEnded skips the active tab.
    activeTab_ = tab;
}
