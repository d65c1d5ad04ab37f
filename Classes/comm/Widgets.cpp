/*
 * Builds the nodes that screens are made of and places them, so that screens need not repeat the
 * steps. The functions that add a sprite, panel, label, button or emitter go through `addAt`, then
 * set what is special to their kind on the node it returns. The placing functions work from a
 * node's present size and position, once, so text and neighbours must be settled before they are
 * called.
 */
#include "Classes/comm/Widgets.h"

#include <string>

#include "Classes/comm/CommFunc.h"
#include "engine/Assets.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/text/Font.h"

using namespace engine;

namespace {

// Returns the pointer from `add` with the node's own type, so callers can go on to set it up
// without a cast.
template <class T>
T* addAt(Node& parent, const Ref<T>& node, Vec2 position, int z, int tag) {
    node->setPosition(position);
    return parent.add(node, z, tag);
}

}  // namespace

Vec2 windowCentre() {
    return windowSize() / 2.0f;
}

void loadSheets(std::initializer_list<std::string_view> files) {
    for (const std::string_view file : files) {
        assets().loadSheet(file);
    }
}

void prefetchSheets(std::initializer_list<std::string_view> files) {
    for (const std::string_view file : files) {
        assets().prefetchSheet(file);
    }
}

void releaseSheets(std::initializer_list<std::string_view> files) {
    for (const std::string_view file : files) {
        assets().releaseSheet(file);
    }
}

Sprite* addSprite(Node& parent, std::string_view frame, Vec2 position, int z, int tag) {
    return addAt(parent, make<Sprite>(frame), position, z, tag);
}

void addHubBackground(Node& screen, HubBackground place) {
    Sprite* background = screen.add(CommFunc::getBgSprite("bg_final.png"));
    // `Centred` leaves the sprite as `getBgSprite` delivered it; only `Standing` moves its lower
    // left corner to the origin, which brings the foot of the picture into view.
    if (place == HubBackground::Standing) {
        background->setAnchor({0, 0});
        background->setPosition({0, 0});
    }
}

Scale9Sprite* addPanel(Node& parent, std::string_view frame, const Rect& centre, Vec2 size,
                       Vec2 position, int z, int tag) {
    Scale9Sprite* panel = addAt(parent, make<Scale9Sprite>(frame, centre), position, z, tag);
    panel->setSize(size);
    return panel;
}

Label* addLabel(Node& parent, std::string_view text, const TextStyle& style, Vec2 position, int z,
                int tag) {
    Label* label = addAt(parent, make<Label>(text, style.font, style.size), position, z, tag);
    label->setColour(style.colour);
    return label;
}

void prepareNumbers(const TextStyle& style) {
    assets().fonts().prepare(style.font, style.size, "0123456789/-");
}

void wrapLabel(Label& label, float width, int lines, Align align) {
    // The label's own text may be empty or hold line breaks, so a line is measured on a stand-in.
    const std::string text = label.text();
    label.setText("0");
    label.setBox({0, 0});
    label.setBox({width, label.height() * static_cast<float>(lines)}, align, VerticalAlign::Centre);
    label.setText(text);
}

void shrinkToWidth(Node& node, float width) {
    // The scale is set, not multiplied, so a node that fits goes back to 1. A width of 300 with a
    // limit of 200 gives about 0.67.
    node.setScale(node.width() > width ? width / node.width() : 1.0f);
}

void placeLeftEdge(Node& node, Vec2 point) {
    // The position is the node's centre, hence half the width: a left edge at 100 and a width of
    // 60 put it at 130. A later change of width moves the edge.
    node.setPosition({point.x + node.bounds().width / 2, point.y});
}

void placeAfter(Node& node, const Node& sibling, float gap) {
    // Both nodes must share a parent, since the sibling's edge and height are used as they are.
    placeLeftEdge(node, {sibling.bounds().right() + gap, sibling.y()});
}

SpriteItem* addItem(Menu& menu, std::string_view normalFrame, std::string_view pressedFrame,
                    Vec2 position, int tag, MenuItem::Handler handler, int z) {
    return addAt(menu, make<SpriteItem>(normalFrame, pressedFrame, std::move(handler)), position, z,
                 tag);
}

ParticleSystem* addParticles(Node& parent, std::string_view file, Vec2 position, int z, int tag) {
    ParticleSystem* particles = addAt(parent, make<ParticleSystem>(file), position, z, tag);
    particles->setAdditive(true);
    return particles;
}

bool isInside(const Node& node, Vec2 point) {
    return Rect::around(node.position(), node.size()).contains(point);
}
