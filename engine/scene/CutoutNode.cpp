/*
 * Pushes the boxes of its holes, placed by its own transform, before drawing its children, and
 * pops them afterwards so that later nodes are unaffected.
 */
#include "engine/scene/CutoutNode.h"

#include "engine/graphics/Renderer.h"

namespace engine {

void CutoutNode::drawTree(Renderer& renderer, const Transform& toWindow) {
    std::vector<PlacedRect> boxes;
    boxes.reserve(holes_.size());
    for (const Ref<Node>& hole : holes_) {
        boxes.push_back({Rect::at({0, 0}, hole->size()), toWindow * hole->toParentTransform()});
    }
    renderer.pushHoles(boxes);
    Node::drawTree(renderer, toWindow);
    renderer.popHoles();
}

}  // namespace engine
