/*
 * Builds the labels, lines and price rows that several screens share, and steers a guide to its
 * last step. The helpers that add a node return it, so that a caller can measure it and place the
 * next piece beside it. Prices are compared with the wallet once, while the row is built, so the
 * colours do not follow later changes.
 */
#include "Classes/hero/HeroWidgets.h"

#include <fmt/core.h>

#include "Classes/comm/CommFunc.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/GuideOverlay.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/UserDefault.h"

using namespace engine;

namespace {

constexpr float kCostFontSize = 27;
constexpr float kCostIconLift = 3;
constexpr Vec2 kMapTabCorner{30, 10};
constexpr Vec2 kMapTabHand{130, 50};
constexpr float kGuideTextMargins = 70;
constexpr float kTabBarHeight = 150;

Sprite* addCornerSprite(Node& parent, std::string_view frame, Vec2 corner) {
    Sprite* sprite = addSprite(parent, frame, corner);
    sprite->setAnchor({0, 0});
    return sprite;
}

}  // namespace

void returnToLastFight() {
    const int area = UserDefault::getIntCfgByKey(keys::kLastFightArea);
    // A stored value that is no area's tag must not reach the level scene, so it leads to the
    // dungeon list instead.
    if (isAreaTag(area)) {
        GameManager::sharedGameManager()->runSceneWithID(SCENE_LEVEL, area);
    } else {
        GameManager::sharedGameManager()->runSceneWithID(SCENE_FUBEN);
    }
}

Label* addCornerLabel(Node& parent, std::string_view text, const TextStyle& style, Vec2 corner) {
    Label* label = addLabel(parent, text, style, corner);
    label->setAnchor({0, 0});
    return label;
}

Sprite* addSeparator(Node& parent, Vec2 point, float drop) {
    Sprite* line = addCornerSprite(parent, "equip_upgrade_line.png", point);
    line->setY(point.y - drop * line->height());
    return line;
}

void swing(Node& arrow) {
    const Vec2 reach{5, 0};
    // The two ends are worked out once, here, so the arrow must already be in place. From x 100 it
    // glides to 105 in 0.5 s and snaps back to 95 in 0.05 s.
    arrow.run(forever(
        sequence(moveTo(0.5f, arrow.position() + reach), moveTo(0.05f, arrow.position() - reach))));
}

void addCostRow(Node& parent, Price price, Vec2 corner, Colour shortColour) {
    // Returns the icon, not the text, because the next amount is placed from the icon's edge.
    const auto addAmount = [&](const std::string& text, bool affordable, const char* icon,
                               float x) {
        const TextStyle style{kCostFontSize, affordable ? colours::kGold : shortColour};
        const Label* amount = addCornerLabel(parent, text, style, {x, corner.y});
        return addCornerSprite(parent, icon, {x + amount->width(), corner.y + kCostIconLift});
    };
    const Sprite* coin =
        addAmount(fmt::format("{}:  {}", CommFunc::getLocalString("magic_consume"), price.coins),
                  wallet::coins() >= price.coins, "equip_jinbi.png", corner.x);
    addAmount(std::to_string(price.diamonds), wallet::diamonds() >= price.diamonds,
              "img_shop_jinbi_diamond.png", coin->x() + 2 * coin->width());
}

float guideTextWidth() {
    return windowSize().x - kGuideTextMargins;
}

void guideToMapTab(Node& screen, std::string_view holeFrame) {
    guide::cutHole(*guide::showMask(screen), holeFrame, kMapTabCorner)->setAnchor({0, 0});
    guide::pointAt(screen, kMapTabHand);
    raiseGuideText(screen);
}

void raiseGuideText(Node& screen) {
    if (const Node* box = guide::piece(screen, TAG_HELP_TEXTBOX)) {
        // Half the height is added because the position is taken as the box's centre: a box 200
        // high goes to y 250 and its lower edge to 150.
        guide::moveTextBox(screen, box->height() / 2 + kTabBarHeight);
    }
}
