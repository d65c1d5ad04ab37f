#include "tools/monkey/Sights.h"

#include <fmt/ranges.h>

#include <typeinfo>

#include "Classes/comm/CommFunc.h"
#include "Classes/comm/GuideOverlay.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "hosts/headless/OnScreen.h"
#include "tools/monkey/Targets.h"

using namespace engine;

namespace monkey {
namespace {

/// Whether the node is sliding, or lies in a table that has slid out of the window to wait there.
bool isOnItsWay(const Node& node) {
    const Rect screen = Rect::at({0, 0}, windowSize());
    const bool waitsOutside = dynamic_cast<const ScrollView*>(&node) &&
                              intersection(node.windowBounds(), screen).isEmpty();
    // A screen itself never moves: its actions are timers.
    const bool isScreen = !node.parent()->parent();
    return !isScreen && (node.hasActions() || waitsOutside || isOnItsWay(*node.parent()));
}

bool fits(const TextNode& label) {
    return !label.isClipped() && (label.text().empty() || liesOnScreen(label) || isOnItsWay(label));
}

}  // namespace

void Sights::look(Node& scene) {
    for (const Layer* layer : shown<Layer>(scene)) {
        // The type name of a class outside any namespace, as the game's are, is its length and
        // name.
        const std::string_view type = typeid(*layer).name();
        if (const std::size_t digits = type.find_first_not_of("0123456789"); digits > 0) {
            layers.emplace(type.substr(digits));
        }
    }
    for (const TextNode* label : shown<TextNode>(scene)) {
        if (label->tag() == TAG_HELP_TEXT) {
            noteGuideText(label->text());
        }
        if (!fits(*label)) {
            misfits.insert(label->text());
        }
    }
}

void Sights::noteGuideText(const std::string& text) {
    if (std::exchange(lastGuideText_, text) == text) {
        return;
    }
    const PropertyList& texts =
        assets().propertyList(CommFunc::getLocalDictionary("Language/language"));
    for (const std::string& key : texts.keys()) {
        if (texts[key].text() == text) {
            guideSteps.insert(key);
        }
    }
}

std::string Sights::report() const {
    return fmt::format("screens and dialogs: {}\nguide steps: {}\n", fmt::join(layers, " "),
                       fmt::join(guideSteps, " "));
}

}  // namespace monkey
