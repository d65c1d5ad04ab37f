#include "Classes/world/StarCount.h"

#include "Classes/comm/Widgets.h"

using namespace engine;

namespace {

constexpr TextStyle kStyle{25, colours::kGold};

}  // namespace

StarCount::StarCount(Node& parent)
    : star_(addSprite(parent, "map_star.png", {})),
      collected_(addLabel(parent, "", kStyle)),
      maximum_(addLabel(parent, "", kStyle)) {}

void StarCount::show(int collected, int maximum, Vec2 leftEdge) {
    collected_->setText(std::to_string(collected) + "/");
    maximum_->setText(std::to_string(maximum));
    placeLeftEdge(*star_, leftEdge);
    placeAfter(*collected_, *star_);
    placeAfter(*maximum_, *collected_);
}
