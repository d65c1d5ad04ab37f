/// What a screen offers to the finger.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace monkey {

using Points = std::vector<engine::Vec2>;

/// The nodes of a type that are shown, in drawing order.
template <class T>
std::vector<T*> shown(engine::Node& root) {
    std::vector<T*> found;
    root.walk([&](engine::Node& node, int /*depth*/) {
        if (auto* typed = dynamic_cast<T*>(&node); typed && node.isShown()) {
            found.push_back(typed);
        }
    });
    return found;
}

/// The centres of the nodes with a tag that are shown.
Points tagged(engine::Node& root, int tag);
/// The centres of all pictures and texts on the screen.
Points things(engine::Node& root);
/// The centres of whatever looks as if it could be pressed.
Points buttons(engine::Node& root);
/// The dialog on top, or null.
engine::Node* topDialog(engine::Node& scene);

/// Where a guide's hands point.
Points fingertips(engine::Node& scene);
/// The centres of what a guide's mask leaves lit.
Points litPlaces(engine::Node& scene);

}  // namespace monkey
