/*
 * Brackets a stretch of drawing between two nodes that draw nothing themselves: they tell the
 * renderer where the area's still picture begins and ends.
 */
#include "engine/scene/StillArea.h"

#include "engine/graphics/Renderer.h"

namespace engine {

class StillArea::Mark : public Node {
public:
    Mark(Ref<StillArea> area, bool opens) : area_(std::move(area)), opens_(opens) {}

protected:
    void draw(Renderer& renderer, const Transform& /*toWindow*/) override {
        opens_ ? renderer.beginStill(area_->picture_) : renderer.endStill();
    }

private:
    // Keeps the picture alive for as long as either mark is.
    Ref<StillArea> area_;
    bool opens_;
};

Ref<Node> StillArea::opening() {
    return make<Mark>(Ref<StillArea>(this), true);
}

Ref<Node> StillArea::closing() {
    return make<Mark>(Ref<StillArea>(this), false);
}

}  // namespace engine
