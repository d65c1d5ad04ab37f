/*
 * Chains a star and two labels into a row, each placed after the last, and joins a band and an end
 * piece into a panel.
 */
#include "Classes/world/StarCount.h"

#include "Classes/comm/Widgets.h"

using namespace engine;

namespace {

constexpr TextStyle kStyle{25, colours::kGold};

}  // namespace

Rect addInformationPanel(Node& parent, Vec2 lowerRight, const std::optional<Vec2>& size) {
    Node* band = parent.add(make<Scale9Sprite>("map_information_bg.png", Rect{}));
    band->setSize(size.value_or(band->size()));
    // Positions are centres: a 200 by 40 band with its corner at (960, 0) goes to (860, 20).
    band->setPosition(lowerRight + Vec2(-band->width(), band->height()) * 0.5F);

    Node* end = parent.add(make<Scale9Sprite>("map_information_end.png", Rect{}));
    end->setSize({end->width(), band->height()});
    end->setPosition({band->bounds().x - end->width() / 2, band->y()});
    return band->bounds();
}

StarCount::StarCount(Node& parent)
    : star_(addSprite(parent, "map_star.png", {})),
      collected_(addLabel(parent, "", kStyle)),
      maximum_(addLabel(parent, "", kStyle)) {}

void StarCount::show(int collected, int maximum, Vec2 leftEdge) {
    // The texts come first, since a label's width, and so the next piece's place, depends on them.
    collected_->setText(std::to_string(collected) + "/");
    maximum_->setText(std::to_string(maximum));
    placeLeftEdge(*star_, leftEdge);
    placeAfter(*collected_, *star_);
    placeAfter(*maximum_, *collected_);
}
