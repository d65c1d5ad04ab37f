#include "Classes/comm/LodingLayer.h"

#include <fmt/core.h>

#include "Classes/comm/CommFunc.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/ScreenFiles.h"
#include "Classes/comm/Widgets.h"
#include "engine/Assets.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

constexpr const char* kSheet = "loding_layer_list.plist";
constexpr const char* kSheetTexture = "loding_layer_list.png";
constexpr const char* kPicture = "loding_bg.png";
constexpr int kZ = 100000;
/// Ahead of everything, the dialogs included.
constexpr int kTouchPriority = -130;
constexpr float kBarY = 80;
constexpr float kBarFrameY = 87;
constexpr float kLingerSeconds = 1;
/// The bar starts somewhere under half, since nothing is reported until the loading is under way.
constexpr int kLowestStart = 20;
constexpr int kStartSpread = 30;

}  // namespace

void LodingLayer::show(Node& screen) {
    screen.add(make<LodingLayer>(), kZ, TAG_LODING_LAYER);
}

void LodingLayer::report(Node& screen, float fraction) {
    if (auto* overlay = screen.child<LodingLayer>(TAG_LODING_LAYER)) {
        overlay->setLodingPro(fraction);
    }
}

void LodingLayer::prefetch() {
    assets().prefetchSheet(kSheet);
    CommFunc::prefetchLargePicture(kPicture);
}

LodingLayer::LodingLayer() {
    loadSheets({kSheet});
    listenToTouches(kTouchPriority);

    background_ = add(make<Scale9Sprite>(CommFunc::largePicture(kPicture)));
    background_->setSize(windowSize());
    background_->setPosition(windowCentre());
    addSprite(*this, "loding_jian.png", windowCentre());
    addSprite(*this, "loding_dun.png", windowCentre());

    const Vec2 barCentre{windowCentre().x, kBarY};
    addSprite(*this, "loding_pro_kong.png", barCentre);
    bar_ = add(make<ProgressBar>("loding_pro_full.png"));
    bar_->setPosition(barCentre);
    addSprite(*this, "loding_pro_bg.png", {barCentre.x, kBarFrameY});
    label_ = addLabel(*this, "", {25}, barCentre);
    showPercent(static_cast<float>(kLowestStart + engine::random(kStartSpread)));
}

void LodingLayer::setLodingPro(float fraction) {
    showPercent(fraction * 100);
    if (fraction == 1) {
        run(sequence(delay(kLingerSeconds), call([this] { callBack(); })));
    }
}

void LodingLayer::onExit() {
    // The overlay shows only while its screen loads: its pictures go with it. They are decoded
    // again at once for a screen that may follow with an overlay of its own, which would else
    // wait for them in its first frame.
    releaseSheets({kSheet});
    assets().forgetTexture(kSheetTexture);
    if (screens::keepsTheOverlayAhead(GameManager::sharedGameManager()->getCurrentScene())) {
        prefetch();
    }
}

bool LodingLayer::coversWindow() const {
    const Ref<Texture>& picture = background_->frame().texture;
    return opacity() == kOpaque && background_->isVisible() && background_->opacity() == kOpaque &&
           picture && picture->isOpaque();
}

void LodingLayer::showPercent(float percent) {
    bar_->setPercent(percent);
    label_->setText(fmt::format("{}%", static_cast<int>(percent)));
}

void LodingLayer::callBack() {
    remove();
}
