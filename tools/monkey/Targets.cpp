/*
 * Searches the shown nodes of a scene for things worth touching and returns them as points in the
 * window, ready for a tap or drag. `tagged`, `things` and `buttons` share one search, which drops
 * nodes whose centre is off the screen; `fingertips` and `litPlaces` do not drop any. All of them
 * may return an empty list, which callers must test before they pick from it.
 */
#include "tools/monkey/Targets.h"

#include <algorithm>
#include <array>

#include "Classes/battle/dialogs/RecoveryDialog.h"
#include "Classes/comm/GuideOverlay.h"
#include "Classes/comm/ModalLayer.h"
#include "Classes/world/LevelSprite.h"
#include "engine/Director.h"
#include "engine/scene/CutoutNode.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"

using namespace engine;

namespace monkey {
namespace {

/// Parts of the frame names of the sprites that serve as buttons.
constexpr std::array kButtonWords = {"btn_", "img_zhuangbei_", "img_magscene_", "everyday_item_",
                                     "fuben_bg."};

template <class T>
bool is(const Node& node) {
    return dynamic_cast<const T*>(&node) != nullptr;
}

bool isButton(const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    // Uses the sprite without a test, so it may be called only behind the null check in the return
    // below.
    const auto inName = [sprite](const char* word) {
        return sprite->frame().name.find(word) != std::string::npos;
    };
    // Menu items and level entries count by type. Other sprites count if one of the words occurs
    // anywhere in the frame name, as "btn_" does in "btn_ok.png".
    return is<MenuItem>(node) || is<LevelSprite>(node) ||
           (sprite && std::ranges::any_of(kButtonWords, inName));
}

Points centresOf(Node& root, const std::function<bool(const Node&)>& isWanted) {
    const Rect screen = Rect::at({0, 0}, windowSize());
    Points centres;
    for (const Node* node : shown<Node>(root)) {
        // The centre decides, because that is where a tap would land. A node that is half outside
        // still counts while its centre is inside.
        if (isWanted(*node) && screen.contains(node->windowBounds().centre())) {
            centres.push_back(node->windowBounds().centre());
        }
    }
    return centres;
}

}  // namespace

Points tagged(Node& root, int tag) {
    return centresOf(root, [tag](const Node& node) { return node.tag() == tag; });
}

Points things(Node& root) {
    return centresOf(root, [](const Node& node) { return is<Sprite>(node) || is<TextNode>(node); });
}

Points buttons(Node& root) {
    return centresOf(root, isButton);
}

Node* topDialog(Node& scene) {
    std::vector<Layer*> dialogs = shown<Layer>(scene);
    // Keeps the drawing order, so the last layer left is the one drawn on top.
    std::erase_if(dialogs, [](const Layer* layer) {
        return !is<ModalLayer>(*layer) && !is<RecoveryDialog>(*layer);
    });
    return dialogs.empty() ? nullptr : dialogs.back();
}

Points fingertips(Node& scene) {
    Points tips;
    for (const Sprite* sprite : shown<Sprite>(scene)) {
        if (sprite->tag() == TAG_HELP_HAND) {
            // The hand's position, not the centre of its picture, marks where it points. A
            // position is relative to the parent, so the parent converts it.
            tips.push_back(sprite->parent()->toWindow(sprite->position()));
        }
    }
    return tips;
}

Points litPlaces(Node& scene) {
    Points places;
    for (const CutoutNode* mask : shown<CutoutNode>(scene)) {
        for (const Ref<Node>& hole : mask->holes()) {
            // Holes belong to the mask and not to the scene's tree, so the mask converts their
            // centres to the window.
            places.push_back(mask->toWindow(hole->bounds().centre()));
        }
    }
    return places;
}

}  // namespace monkey
