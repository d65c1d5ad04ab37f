/*
 * Draws a frame's picture into a node's box: whole, in nine cells or cut off at a percentage. The
 * sprites draw through drawPart, which pairs a rectangle of the picture with one of the box, both
 * measured from the lower left. Setting a frame also resets the node's size, so a stretched or
 * cropped size must be set after it.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <array>

#include "engine/Assets.h"
#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

/// The edges of three slices along one axis: in the picture, and in the box that it fills.
struct Slices {
    std::array<float, 4> source;
    std::array<float, 4> target;
};

// The ends keep their length and the middle takes the rest: a picture of 30 with its centre from
// 10 to 20 has target edges 0, 10, 90, 100 in a box of 100. In a box of 10 they are 0, 5, 5, 10,
// and the middle vanishes.
Slices slice(float pictureLength, float centreStart, float centreEnd, float boxLength) {
    const float head = std::clamp(centreStart, 0.0F, pictureLength);
    const float tail = pictureLength - std::clamp(centreEnd, head, pictureLength);
    // In a box too small for both ends, they shrink alike.
    const float shrink = head + tail > boxLength ? boxLength / (head + tail) : 1;
    return {{0, head, pictureLength - tail, pictureLength},
            {0, head * shrink, boxLength - tail * shrink, boxLength}};
}

Rect cellOf(const std::array<float, 4>& xs, const std::array<float, 4>& ys, int column, int row) {
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

}  // namespace

Sprite::Sprite(std::string_view frameName) : Sprite(assets().frame(frameName)) {}

Sprite::Sprite(Frame frame) {
    setAnchor({0.5F, 0.5F});
    setFrame(std::move(frame));
}

void Sprite::setFrame(std::string_view frameName) {
    setFrame(assets().frame(frameName));
}

void Sprite::setFrame(Frame frame) {
    frame_ = std::move(frame);
    setSize(frame_.size);
}

void Sprite::cropToWidth(float width) {
    // Limited by the picture's width, not the present one, so a later call can widen the crop
    // again.
    setSize({std::max(0.0F, std::min(width, frame_.size.x)), frame_.size.y});
}

void Sprite::draw(Renderer& renderer, const Transform& toWindow) {
    const Rect box = Rect::at({0, 0}, size());
    drawPart(renderer, toWindow, box, box);
}

void Sprite::drawPart(Renderer& renderer, const Transform& toWindow, const Rect& source,
                      const Rect& target) const {
    renderer.drawPicture(frame_, source, target, toWindow, {colour(), opacity(), additive_});
}

Scale9Sprite::Scale9Sprite(std::string_view frameName, const Rect& centre)
    : Scale9Sprite(assets().frame(frameName), centre) {}

Scale9Sprite::Scale9Sprite(Frame frame, const Rect& centre)
    : Sprite(std::move(frame)), centre_(centre) {}

void Scale9Sprite::draw(Renderer& renderer, const Transform& toWindow) {
    const Vec2 picture = frame().size;
    // The clamps in slice need a length that is not negative.
    if (picture.x <= 0 || picture.y <= 0) {
        return;
    }
    const Rect centre = centre_.isEmpty() ? Rect::at(picture / 3.0F, picture / 3.0F) : centre_;
    const Slices across = slice(picture.x, centre.x, centre.right(), width());
    // The centre counts down from the top, the slices up from the bottom: in a picture 30 high, a
    // centre at y 5 and 10 high spans 15 to 25.
    const Slices up =
        slice(picture.y, picture.y - centre.y - centre.height, picture.y - centre.y, height());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            drawPart(renderer, toWindow, cellOf(across.source, up.source, column, row),
                     cellOf(across.target, up.target, column, row));
        }
    }
}

void ProgressBar::setPercent(float percent) {
    percent_ = percent > 0 ? std::min(percent, 100.0F) : 0;  // Not-a-number counts as 0.
}

void ProgressBar::draw(Renderer& renderer, const Transform& toWindow) {
    // Being both source and target, it uncovers the picture without squeezing it: 25 percent of a
    // width of 200 shows the left 50.
    const Rect filled{0, 0, width() * percent_ / 100, height()};
    drawPart(renderer, toWindow, filled, filled);
}

SpriteBatch::SpriteBatch(std::string_view textureFile) : texture_(assets().texture(textureFile)) {}

}  // namespace engine
