/*
 * Shows the help pictures on three pages, with a dot for each page and an arrow on either side.
 * The constructor builds the parts, and showPage() then matches arrows and dots to the position of
 * the paged view. The arrows go through doMenu() to turnBy(), which turns by one page as long as
 * the target exists, while the back item returns to the title.
 */
#include "Classes/world/HelpScene.h"

#include <fmt/core.h>

#include "Classes/comm/CommFunc.h"
#include "Classes/comm/CurrencyBar.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/ScreenFiles.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/world/MainScene.h"
#include "Classes/world/Pages.h"
#include "engine/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace {

constexpr int kPageCount = 3;
constexpr int kMenuZ = 3;
constexpr int kDotZ = 10;
constexpr float kDotY = 30;

Frame dotPicture(bool current) {
    return assets().picture(current ? "img_sortdot2.png" : "img_sortdot1.png");
}

}  // namespace

Ref<Scene> HelpScene::sceneHelp() {
    return sceneOf(make<HelpScene>());
}

HelpScene::HelpScene() {
    screens::loadSheetsOf(SCENE_HELP);
    add(CommFunc::getBgSprite("about_bg.png"));
    listenToBackKey();

    Menu* menu = add(make<Menu>(), kMenuZ);
    // The tag is set here because doMenu() tells its items apart by the tags of this screen.
    addBackItem(*menu, [this](MenuItem& item) { doMenu(item); })->setTag(TAG_HELPPAGE_BACK);

    Sprite* board = add(make<Sprite>(assets().picture("helpBg.png")));
    board->setScale(getBackgroundScale());
    board->setPosition(windowCentre());

    addPages();
    addDots();
    left_ = addArrow(*menu, TAG_HELPPAGE_LEFT, -1);
    right_ = addArrow(*menu, TAG_HELPPAGE_RIGHT, 1);
    add(make<ParticleSystem>("lizi_main.plist"), 0, TAG_MAIN_LIZI)->setPosition({width() / 2, 0});
    // Comes last, since it uses the arrows, the dots and the paged view.
    showPage();
}

void HelpScene::addPages() {
    pages_ = addPagedView(*this, kPageCount, [this] { showPage(); });
    for (int page = 0; page < kPageCount; ++page) {
        const std::string file = CommFunc::getLocalPngName(fmt::format("img_help{}", page));
        Sprite* picture = pages_->container()->add(make<Sprite>(assets().picture(file)));
        picture->setScale(getBackgroundScale());
        // Neighbouring pages lie one window apart: page 0 is centred in the window and page 2
        // stands two widths to its right.
        picture->setPosition(windowCentre() + Vec2(width() * page, 0));
    }
}

void HelpScene::addDots() {
    for (int page = 0; page < kPageCount; ++page) {
        Sprite* dot = add(make<Sprite>(dotPicture(false)), kDotZ, TAG_HELPPAGE_DOT + page);
        // `page - 1` centres three dots, with offsets of -2, 0 and 2 dot widths; another page
        // count would need another middle.
        dot->setPosition({width() / 2 + 2 * (page - 1) * dot->width(), kDotY});
    }
}

MenuItem* HelpScene::addArrow(Menu& menu, int tag, float side) {
    MenuItem* arrow =
        menu.add(make<SpriteItem>(make<Sprite>(assets().picture("level_jiantou_img.png")), nullptr,
                                  [this](MenuItem& item) { doMenu(item); }),
                 0, tag);
    arrow->setRotation(-90 * side);  // the picture points down
    arrow->setPosition(windowCentre() + Vec2(side * (width() - arrow->width()) / 2, 0));
    return arrow;
}

void HelpScene::doMenu(MenuItem& item) {
    log("scrollView->getiCurPosition()====={}", pages_->getiCurPosition());
    switch (item.tag()) {
        case TAG_HELPPAGE_BACK: backToTitle(); break;
        case TAG_HELPPAGE_LEFT: turnBy(-1); break;
        case TAG_HELPPAGE_RIGHT: turnBy(1); break;
        default: break;
    }
}

void HelpScene::backToTitle() {
    playEffect(sounds::kButton);
    GameManager::sharedGameManager()->runSceneWithID(SCENE_MAIN);
}

void HelpScene::turnBy(int pages) {
    const int page = pages_->getiCurPosition() + pages;
    // At page 2 a turn to the right would ask for 3, which is ignored without a sound.
    if (page >= 0 && page < kPageCount) {
        playEffect(sounds::kButton);
        turnToPage(*pages_, page, kPageTurnSeconds);
        // Refreshes the dots alone; the arrows are left to showPage(), the paged view's callback.
        changeDian();
    }
}

void HelpScene::showPage() {
    const int page = pages_->getiCurPosition();
    left_->setVisible(page > 0);
    right_->setVisible(page < kPageCount - 1);
    changeDian();
}

void HelpScene::changeDian() {
    for (int page = 0; page < kPageCount; ++page) {
        // Each dot is set afresh, so the one that was current before needs no record.
        child<Sprite>(TAG_HELPPAGE_DOT + page)
            ->setFrame(dotPicture(page == pages_->getiCurPosition()));
    }
}
