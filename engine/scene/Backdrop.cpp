/*
 * Draws a subtree into an off-screen picture, from which separate nodes copy pieces to the window.
 * When its turn comes, drawTree() describes the subtree as a list of numbers and redraws the
 * picture if the list has changed or the picture is not drawn. A part holds a reference to the
 * backdrop and copies what the picture contains at that moment, so the backdrop must be drawn
 * before its parts.
 */
#include "engine/scene/Backdrop.h"

#include <functional>

#include "engine/Director.h"
#include "engine/graphics/Renderer.h"

namespace engine {

class Backdrop::Part : public Node {
public:
    Part(Ref<Backdrop> backdrop, const Rect& windowPart) : backdrop_(std::move(backdrop)) {
        setPosition(windowPart.origin());
        setSize(windowPart.size());
    }

protected:
    // The transform is ignored: the part's own position and size serve as window coordinates, so
    // moving its parent does not shift the copy.
    void draw(Renderer& renderer, const Transform& /*toWindow*/) override {
        if (backdrop_->picture_ && backdrop_->isShown()) {
            renderer.copy(*backdrop_->picture_, Rect::at(position(), size()));
        }
    }

private:
    Ref<Backdrop> backdrop_;
};

Ref<Node> Backdrop::part(const Rect& windowPart) {
    return make<Part>(Ref<Backdrop>(this), windowPart);
}

void Backdrop::makePicture() {
    makePicture(director().viewport().size());
}

void Backdrop::makePicture(Vec2 pixels) {
    if (!picture_ || picture_->size() != pixels) {
        picture_ = make<RenderTarget>(static_cast<int>(pixels.x), static_cast<int>(pixels.y),
                                      PixelFormat::RGB565);
    }
}

void Backdrop::drawTree(Renderer& renderer, const Transform& toWindow) {
    makePicture(renderer.viewportSize());
    std::vector<float> look = lookOf(toWindow);
    if (picture_->isDrawn() && look == drawnLook_) {
        return;
    }
    renderer.beginTarget(*picture_);
    Node::drawTree(renderer, toWindow);
    renderer.endTarget();
    drawnLook_ = std::move(look);
}

// Each node adds 13 numbers, six for its transform and seven for size, visibility, opacity and
// colour, so two nodes give 26. A change that alters none of them, such as another image of the
// same size, causes no redraw.
std::vector<float> Backdrop::lookOf(const Transform& toWindow) const {
    std::vector<float> look;
    look.reserve(drawnLook_.size());
    // A std::function, because the lambda has to call itself for the children.
    const std::function<void(const Node&, const Transform&)> add = [&](const Node& node,
                                                                       const Transform& space) {
        for (int column = 0; column < 3; ++column) {
            look.insert(look.end(), {space[column].x, space[column].y});
        }
        const Colour colour = node.colour();
        look.insert(look.end(), {node.width(), node.height(), node.isVisible() ? 1.0F : 0.0F,
                                 static_cast<float>(node.opacity()), static_cast<float>(colour.r),
                                 static_cast<float>(colour.g), static_cast<float>(colour.b)});
        for (const Ref<Node>& child : node.children()) {
            add(*child, space * child->toParentTransform());
        }
    };
    add(*this, toWindow);
    return look;
}

}  // namespace engine
