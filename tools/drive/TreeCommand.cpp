/// `tree`: lists the nodes of the running scene in drawing order.

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "tools/drive/Commands.h"

namespace {

Json describe(const engine::Node& node, int depth) {
    // The entry's x and y come from the centre of these window bounds, not from the node's own
    // position, so they are in the same space as its width and height.
    const engine::Rect box = node.windowBounds();
    Json entry = {
        {"depth", depth},
        {"tag", node.tag()},
        {"z", node.z()},
        {"visible", node.isShown()},
        {"opacity", node.opacity()},
        {"x", decimal(box.centre().x)},
        {"y", decimal(box.centre().y)},
        {"w", decimal(box.width)},
        {"h", decimal(box.height)},
    };
    // The three casts below are independent of each other. A key such as "percent" is missing, not
    // null, for a node of another type.
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
        entry["frame"] = sprite->frame().name;
    }
    if (const auto* bar = dynamic_cast<const engine::ProgressBar*>(&node)) {
        entry["percent"] = decimal(bar->percent());
    }
    if (const auto* label = dynamic_cast<const engine::TextNode*>(&node)) {
        entry["text"] = label->text();
        entry["clipped"] = label->isClipped();
    }
    return entry;
}

}  // namespace

void treeCommand(HeadlessGame& game, Arguments& words, Json& answer) {
    words.expectEnd();
    // The array is stored before the scene is looked up, so with no scene running the answer still
    // has "nodes", as an empty list.
    Json& nodes = answer["nodes"] = Json::array();
    if (engine::Scene* scene = game.director().scene()) {
        scene->walk([&](engine::Node& node, int depth) { nodes.push_back(describe(node, depth)); });
    }
}
