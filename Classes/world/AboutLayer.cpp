/*
 * Builds a modal layer with a background, a title, a product text and a back button that removes
 * the layer.
 */
#include "Classes/world/AboutLayer.h"

#include "Classes/comm/CommFunc.h"
#include "Classes/comm/Widgets.h"
#include "Classes/world/Corners.h"

using namespace engine;

namespace {

constexpr float kProductMargins = 50;
constexpr float kProductBelowTitle = 50;

}  // namespace

AboutLayer::AboutLayer() : ModalLayer(Menu::kTouchPriority) {
    add(CommFunc::getBgSprite("about_bg.png"));
    addBackButton(*this, buttons(), 1, TAG_ABOUT_BACK, [this] { remove(); });

    const Vec2 title{width() / 2, height() * 3 / 4};
    addLabel(*this, CommFunc::getLocalString("about_title"), {50}, title);
    Label* product = addLabel(*this, CommFunc::getLocalString("about_product"), {34},
                              title - Vec2(0, kProductBelowTitle));
    // Anchored at the middle of its upper edge, so a longer text grows downward and never up into
    // the title.
    product->setAnchor({0.5F, 1});
    product->setBox({width() - kProductMargins, 0}, Align::Left);
}
