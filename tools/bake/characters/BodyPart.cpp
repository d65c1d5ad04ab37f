/*
 * Renders one part's SVG on first request, under a lock, and crops it to its visible pixels plus a
 * border. Moving the corner by the same crop keeps the cutout where it was drawn.
 */
#include "tools/bake/characters/BodyPart.h"

namespace bake {
namespace {

/// A transparent border lets the texture filter smooth the edges of a turned sprite.
constexpr int kBorder = 2;

Pixel inShadow(Pixel pixel) {
    return {uint8_t(pixel.r * 0.72), uint8_t(pixel.g * 0.72), uint8_t(pixel.b * 0.84), pixel.a};
}

}  // namespace

BodyPart::BodyPart(std::string name, SvgDocument document, Point corner, bool isFar)
    : name_(std::move(name)), document_(std::move(document)), corner_(corner), isFar_(isFar) {}

const BodyPart::Cutout& BodyPart::cutout() const {
    const std::scoped_lock lock(drawing_);
    // No pixels means not drawn yet. If draw() throws, the list stays empty and the next call
    // tries again.
    if (cutout_.image.pixels.empty()) {
        cutout_ = draw();
    }
    return cutout_;
}

BodyPart::Cutout BodyPart::draw() const {
    const Image whole = renderSvg(document_);
    const Box seen = whole.visibleBox();
    const Box box{seen.x - kBorder, seen.y - kBorder, seen.width + 2 * kBorder,
                  seen.height + 2 * kBorder};
    // The border must fit too: visible pixels that start at x = 1 give box.x = -1, which throws.
    if (box.x < 0 || box.y < 0 || box.x + box.width > whole.width ||
        box.y + box.height > whole.height) {
        throw BakeError(document_.where, "the part is empty, or lies too far outside the viewBox");
    }
    Image image = whole.cropped(box);
    if (isFar_) {
        for (Pixel& pixel : image.pixels) {
            pixel = inShadow(pixel);
        }
    }
    return {std::move(image), {corner_.x + box.x, corner_.y + box.y}};
}

}  // namespace bake
