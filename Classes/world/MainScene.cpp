/*
 * Builds the title screen and routes its button presses. lodingRES creates the pieces in an order
 * that matters, since later ones are placed from earlier ones, and the buttons share one handler,
 * doMenu, which acts on the item's tag. Opening or closing the drawer switches menusEnabled_ off
 * until animBack, so presses during a slide are dropped. Apart from the buttons, update watches
 * the payment flag, and requestDate sends a request whose answer may add the daily prize.
 */
#include "Classes/world/MainScene.h"

#include "Classes/comm/Achievements.h"
#include "Classes/comm/CommFunc.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/JavaPart.h"
#include "Classes/comm/JiNeng.h"
#include "Classes/comm/ScreenFiles.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/comm/Widgets.h"
#include "Classes/world/AboutLayer.h"
#include "Classes/world/DailyRewards.h"
#include "Classes/world/EverydayPrize.h"
#include "engine/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/AudioOutput.h"
#include "engine/platform/Http.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace {

constexpr std::string_view kBackground = "main_bg";

constexpr int kMenuZ = 1;
constexpr int kSettingsZ = 4;  // covers the items of the closed drawer
constexpr int kPrizeZ = 5;
constexpr int kAboutZ = 10;

/// The picture is taller than the window; pinning it this high keeps the logo in view.
constexpr float kBackgroundPin = 0.8F;
/// How far a button's centre lies from the window's edge, in its own sizes.
constexpr float kEdgeDistance = 2.0F / 3;
constexpr Vec2 kBadgeOffset{-30, 30};

constexpr float kSlideSeconds = 0.2F;
// Must stay longer than kSlideSeconds, because the menus wake after this pause and the relative
// moves have to be over by then.
constexpr float kMenuPauseSeconds = 0.5F;
constexpr float kRolledUpScale = 0.01F;

SoundManager& sound() {
    return *SoundManager::sharedSoundManager();
}

GameManager& switcher() {
    return *GameManager::sharedGameManager();
}

// A store without the key counts as not taken.
bool isGiftTaken() {
    return UserDefault::getBoolCfgByKey(keys::kGifted, false);
}

}  // namespace

Ref<Scene> MainScene::scene() {
    return sceneOf(make<MainScene>());
}

void MainScene::prefetch() {
    screens::prefetch(SCENE_MAIN);
}

void MainScene::onEnter() {
    assets().purge();
    startUpdates();
}

void MainScene::update(float /*seconds*/) {
    // exchange reads and clears in one step, so a payment is noticed once, and one reported
    // between a separate read and write cannot be lost. The flag is cleared even if no gift item
    // exists.
    const bool paid = JiNeng::getJiNeng()->bPayBack.exchange(false);
    if (paid && gift_ && isGiftTaken()) {
        gift_->setVisible(false);
    }
}

void MainScene::onBackKey() {
    javaPart::doExit();
}

void MainScene::lodingRES() {
    screens::loadSheetsOf(SCENE_MAIN);
    if (!services().audio->isMusicPlaying()) {
        sound().playBgMusic(sounds::kTitleMusic, true);
    }
    listenToBackKey();
    addBackground();

    // Of equal menus the last one is asked first, so the settings item shields the drawer's.
    Menu* drawerMenu = add(make<Menu>(), kMenuZ);
    Menu* playMenu = add(make<Menu>(), kMenuZ);
    Menu* settingsMenu = add(make<Menu>(), kSettingsZ);
    Menu* achievementsMenu = add(make<Menu>(), kMenuZ);

    play_ = addItem(*playMenu, CommFunc::getLocalPngName("main_play1"),
                    CommFunc::getLocalPngName("main_play2"), {}, TAG_MAIN_PLAY, menuHandler());
    // The centre lies two thirds of the height up, so a button 90 high sits at 60 and leaves 15
    // free below it.
    play_->setPosition({width() / 2, kEdgeDistance * play_->height()});

    achievements_ = addButton(*achievementsMenu, "main_succeed", TAG_MAIN_SUCCEED);
    achievements_->setPosition(
        {kEdgeDistance * achievements_->width(), play_->y() - achievements_->height() / 5});
    // The starter gift is not on offer: it counts as taken. Drop this line to offer it again.
    UserDefault::saveBoolCf(keys::kGifted, true);
    if (!isGiftTaken()) {
        offerGift();
    }
    // Placed from the achievements button, so this has to follow its setPosition; the drawer
    // depends on settings_ in the same way.
    addBadge(achievements_->position() + kBadgeOffset);

    settings_ = addButton(*settingsMenu, "main_set", TAG_MAIN_SET);
    settings_->setPosition({width() - kEdgeDistance * settings_->width(), achievements_->y()});
    addDrawer(*drawerMenu);

    requestDate();
}

void MainScene::addBackground() {
    Sprite* background = add(CommFunc::getLocalPngSprite(kBackground));
    background->setAnchor({0.5F, kBackgroundPin});
    // The picture's point 80% up is laid on the window's point 80% up. An unscaled picture 1200
    // high in a window 1000 high then loses 40 at the top and 160 at the bottom.
    background->setPosition(size() * background->anchor());
    add(make<ParticleSystem>("lizi_main.plist"), 0, TAG_MAIN_LIZI)->setPosition({width() / 2, 0});
}

SpriteItem* MainScene::addButton(Menu& menu, const std::string& picture, MAIN_TAG tag) {
    return addItem(menu, picture + "1.png", picture + "2.png", {}, tag, menuHandler());
}

void MainScene::offerGift() {
    const auto item =
        make<SpriteItem>(make<Sprite>(assets().picture("btn_gift1.png")),
                         make<Sprite>(assets().picture("btn_gift2.png")), menuHandler());
    // The gift joins the menu that holds achievements_ and is placed by its size, so that button
    // must exist first. With a height of 100 the gift ends up 140 above it: 120 over play_, which
    // itself lies 20 higher.
    gift_ = achievements_->parent()->add(item, 0, TAG_MAIN_GIFT);
    gift_->setPosition({achievements_->x(), play_->y() + achievements_->height() * 6 / 5});
}

void MainScene::addBadge(Vec2 position) {
    // Counted once, when the screen is built; zero leaves no badge at all.
    if (const int waiting = achievements::claimableCount(); waiting > 0) {
        addSprite(*this, "img_hong_bg.png", position, kMenuZ);
        addLabel(*this, std::to_string(waiting), {20, kWhite}, position, kMenuZ);
    }
}

void MainScene::addDrawer(Menu& menu) {
    std::vector<Ref<MenuItem>> onAndOff = {
        make<SpriteItem>("main_music1.png", "main_music2.png"),
        make<SpriteItem>("main_music_close1.png", "main_music_close2.png")};
    music_ = menu.add(make<ToggleItem>(std::move(onAndOff), menuHandler()), 0, TAG_MAIN_MUSIC);
    music_->setSelectedIndex(sound().getSelecedMusicIndex());

    SpriteItem* about = addButton(menu, "main_about", TAG_MAIN_ABOUT);
    // Hidden and disabled, yet still moved with the drawer. As it comes last in drawerItems_, its
    // place is the top one and leaves no gap.
    about->setVisible(false);
    about->setEnabled(false);
    SpriteItem* help = addButton(menu, "main_help", TAG_MAIN_HELP);
    SpriteItem* more = addButton(menu, "main_more", TAG_MAIN_MORE);
    SpriteItem* exit = addButton(menu, "main_out", TAG_MAIN_OUT);

    // The order sets the height, since slideDrawer lifts each item one step further than the one
    // before.
    drawerItems_ = {exit, more, help, music_, about};
    for (MenuItem* item : drawerItems_) {
        item->setPosition(settings_->position());
    }

    drawerLine_ = addSprite(*this, "main_line.png", {});
    // Anchored at its lower left corner, the line grows upward when its y scale rises; half its
    // width is taken off x to centre it on the settings button.
    drawerLine_->setAnchor({0, 0});
    drawerLine_->setPosition(settings_->position() -
                             Vec2(drawerLine_->width() / 2, settings_->height() / 4));
    drawerLine_->setScale({1, kRolledUpScale});
}

MenuItem::Handler MainScene::menuHandler() {
    return [this](MenuItem& item) { doMenu(item); };
}

void MainScene::doMenu(MenuItem& item) {
    if (!menusEnabled_) {
        // The toggle has turned over by itself, and must not show a switch that was not made.
        music_->setSelectedIndex(sound().getSelecedMusicIndex());
        return;
    }
    const int tag = item.tag();
    if (tag != TAG_MAIN_MUSIC && tag != TAG_MAIN_MORE && tag != TAG_MAIN_OUT) {
        playEffect(sounds::kButton);
    }
    switch (tag) {
        case TAG_MAIN_PLAY: play(); break;
        case TAG_MAIN_SUCCEED: switcher().runSceneWithID(SCENE_SUCCESS); break;
        case TAG_MAIN_SET: toggleDrawer(); break;
        case TAG_MAIN_MUSIC:
            sound().switchMusic(static_cast<unsigned int>(music_->selectedIndex()));
            Close();
            break;
        case TAG_MAIN_ABOUT:
            Close();
            add(make<AboutLayer>(), kAboutZ);
            break;
        case TAG_MAIN_HELP:
            Close();
            switcher().runSceneWithID(SCENE_HELP);
            break;
        case TAG_MAIN_MORE: javaPart::openWebView(); break;
        case TAG_MAIN_OUT: javaPart::doExit(); break;
        case TAG_MAIN_GIFT:
            javaPart::getFreeCoin(false);
            writeLog("doMenu--新手礼包");  // "the starter gift"
            break;
        default: break;
    }
}

bool MainScene::playBeginsAFight() {
    return isFlagSet(keys::kFirstWinPending) || isFlagSet(keys::kIsFirst);
}

void MainScene::play() {
    removeChild(TAG_MAIN_LIZI);
    const bool fights = playBeginsAFight();
    if (isFlagSet(keys::kFirstWinPending)) {
        UserDefault::saveBoolCf(keys::kIsFirst, true);
    }
    if (fights) {
        switcher().runSceneWithID(SCENE_GAME, false, kFirstArea, 1, DIFF_EASY);
    } else {
        switcher().runSceneWithID(SCENE_MAP, kFirstArea);
    }
}

void MainScene::toggleDrawer() {
    if (drawerOpen_) {
        Close();
    } else {
        Open();
    }
}

void MainScene::Open() {
    drawerOpen_ = true;
    slideDrawer(1, 1);
}

void MainScene::Close() {
    drawerOpen_ = false;
    slideDrawer(-1, kRolledUpScale);
}

// The distance grows by one settings_ width per item: at a width of 80 the five move 80, 160, 240,
// 320 and 400. Closing runs the same sums with -1, so each item returns exactly to the button,
// provided that openings and closings alternate.
void MainScene::slideDrawer(float direction, float lineScale) {
    // The moves are relative, so no press may start another before they have ended.
    menusEnabled_ = false;
    float distance = 0;
    for (MenuItem* item : drawerItems_) {
        distance += direction * settings_->width();
        item->run(moveBy(kSlideSeconds, {0, distance}));
    }
    drawerLine_->run(scaleTo(kSlideSeconds, Vec2(1, lineScale)));
    drawerLine_->run(sequence(delay(kMenuPauseSeconds), call([this] { animBack(); })));
}

void MainScene::requestDate() {
    // A successful answer sets iSUBday to 0, so later visits skip the request until something
    // raises it; a failed one leaves it alone, and the next visit asks again.
    if (JiNeng::getJiNeng()->iSUBday < 1) {
        writeLog("login========JNApp->iSUBday <= 0====");
        return;
    }
    // The callback holds a Ref, so a title that has been left still exists when its answer
    // arrives.
    services().http->post({services().dateUrl, "POST test"},
                          [title = Ref<MainScene>(this)](const HttpResponse& response) {
                              title->onHttpRequestCompleted(response);
                          });
}

void MainScene::onHttpRequestCompleted(const HttpResponse& response) {
    log("response code: {}", response.status);
    const auto date = response.succeeded ? parseServiceDate(response.body) : std::nullopt;
    if (!date) {
        log("login=====66666===response failed: {}",
            response.succeeded ? "The answer is no date" : response.error);
        return;
    }
    JiNeng::getJiNeng()->iSUBday = 0;
    // The day is begun even if the title has been left; only showing the prize needs the stage.
    const bool prizeWaits = beginDay(*date);
    // A title that has been left has no frames to build with; the next start offers the prize.
    if (prizeWaits && isOnStage()) {
        add(make<EverydayPrize>(), kPrizeZ);
    }
}
