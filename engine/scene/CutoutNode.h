/// A node whose children are drawn everywhere but in its holes.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class CutoutNode : public Node {
public:
    /// Cuts out the whole box of a node, placed as a child would be. The node is not drawn.
    template <class T>
    T* addHole(const Ref<T>& hole) {
        holes_.emplace_back(hole);
        return hole.get();
    }
    const std::vector<Ref<Node>>& holes() const { return holes_; }

protected:
    void drawTree(Renderer& renderer, const Transform& toWindow) override;

private:
    std::vector<Ref<Node>> holes_;
};

}  // namespace engine
