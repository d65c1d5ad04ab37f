/*
 * Builds a row of menu items with a title over each, and switches the selection between them. An
 * item's tag is its index in the titles, which ties together item, label and callback.
 */
#include "Classes/comm/RadioButton.h"

#include "Classes/comm/Keys.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/comm/Widgets.h"

using namespace engine;

namespace {

constexpr TextStyle kTitleStyle{34};
constexpr float kTitleScale = 0.7f;

const char* restingFrame(bool selected) {
    return selected ? kButtonPressedFrame : kButtonFrame;
}

}  // namespace

RadioButton::RadioButton(const std::vector<std::string>& titles, float gap, int selectedIndex,
                         std::function<void(int)> onSelect)
    : selected_(selectedIndex), onSelect_(std::move(onSelect)) {
    Menu* menu = add(make<Menu>(), 0, kMenuTag);
    for (int index = 0; index < std::ssize(titles); ++index) {
        items_.push_back(addItem(*menu, restingFrame(index == selected_), kButtonPressedFrame, {},
                                 index, [this](MenuItem& item) { doMenu(item.tag()); }));
    }
    // Must precede the labels, which copy the positions that this gives the items.
    menu->arrangeInRow(gap);
    for (const SpriteItem* item : items_) {
        addLabel(*this, titles[item->tag()], kTitleStyle, item->position(), 1, item->tag())
            ->setScale(kTitleScale);
    }
}

void RadioButton::doMenu(int index) {
    // Pressing the selected tab again, or any tab while the flag is set, changes nothing and calls
    // nobody.
    if (index == selected_ || isFlagSet(keys::kIsSecond)) {
        return;
    }
    selected_ = index;
    for (SpriteItem* item : items_) {
        item->setPictures(restingFrame(item->tag() == selected_), kButtonPressedFrame);
    }
    // Called last, so the callback already finds the new index in selectedIndex().
    onSelect_(index);
}
