/*
 * Compares a node's window bounds with the window, each axis by itself, and excuses an axis on
 * which the node sticks out if an ancestor scrolls along it.
 */
#include "hosts/headless/OnScreen.h"

#include "engine/Director.h"
#include "engine/widgets/ScrollView.h"

using engine::Node;

namespace {

bool isScrolledAlong(const Node& node, engine::Axis axis) {
    // Starts at the parent, so a scroll view is not excused by its own scrolling.
    for (const Node* above = node.parent(); above; above = above->parent()) {
        const auto* view = dynamic_cast<const engine::ScrollView*>(above);
        if (view && view->axis() == axis) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool liesOnScreen(const Node& node) {
    constexpr float kSlack = 0.5F;  // Less than this is not seen.
    const engine::Rect box = node.windowBounds();
    // In a window 640 wide, a box from -0.4 to 640.3 fits, but one that starts at -0.6 does not.
    const bool fitsAcross = box.x >= -kSlack && box.right() <= engine::windowSize().x + kSlack;
    const bool fitsUpright = box.y >= -kSlack && box.top() <= engine::windowSize().y + kSlack;
    return (fitsAcross || isScrolledAlong(node, engine::Axis::Horizontal)) &&
           (fitsUpright || isScrolledAlong(node, engine::Axis::Vertical));
}
