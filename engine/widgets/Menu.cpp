/*
 * Tracks a finger over a menu's items and runs an item's handler when the finger lifts on it. Menu
 * finds the item under each touch with itemAt() and passes it to press(), which keeps at most one
 * item in its pressed look. On release the item's activate() is called, which ToggleItem extends
 * to advance its choice before the handler runs.
 */
#include "engine/widgets/Menu.h"

#include "engine/scene/Sprite.h"

namespace engine {

MenuItem::MenuItem(Handler handler) : handler_(std::move(handler)) {
    setAnchor({0.5F, 0.5F});
}

void MenuItem::activate() {
    if (handler_) {
        handler_(*this);
    }
}

SpriteItem::SpriteItem(std::string_view normalFrame, std::string_view pressedFrame, Handler handler)
    : MenuItem(std::move(handler)) {
    setPictures(normalFrame, pressedFrame);
}

SpriteItem::SpriteItem(const Ref<Node>& normal, const Ref<Node>& pressed, Handler handler)
    : MenuItem(std::move(handler)) {
    setPictures(normal, pressed);
}

void SpriteItem::setPictures(std::string_view normalFrame, std::string_view pressedFrame) {
    setPictures(make<Sprite>(normalFrame), make<Sprite>(pressedFrame));
}

// The normal picture must not be null, because its size is read; the pressed one may be.
void SpriteItem::setPictures(const Ref<Node>& normal, const Ref<Node>& pressed) {
    const auto replace = [this](Ref<Node>& picture, const Ref<Node>& replacement) {
        if (picture) {
            picture->remove();
        }
        picture = replacement;
        if (picture) {
            // Behind whatever the owner puts on the item.
            add(picture, -1)->setAnchor({0, 0});
        }
    };
    replace(normal_, normal);
    replace(pressed_, pressed);
    setSize(normal->size());
    // Hides the new pressed picture, which would otherwise show together with the normal one.
    setPressed(false);
}

void SpriteItem::setPressed(bool pressed) {
    if (pressed_) {
        normal_->setVisible(!pressed);
        pressed_->setVisible(pressed);
    }
}

ToggleItem::ToggleItem(std::vector<Ref<MenuItem>> choices, Handler handler)
    : MenuItem(std::move(handler)), choices_(std::move(choices)) {
    for (const Ref<MenuItem>& choice : choices_) {
        add(choice)->setAnchor({0, 0});
    }
    // There must be at least one choice, since at() throws on an empty list.
    setSelectedIndex(0);
}

void ToggleItem::setSelectedIndex(int index) {
    selected_ = index;
    for (const Ref<MenuItem>& choice : choices_) {
        // All choices stay children; only their visibility changes.
        choice->setVisible(choice == choices_.at(index));
    }
    setSize(choices_.at(index)->size());
}

void ToggleItem::setPressed(bool pressed) {
    choices_[selected_]->setPressed(pressed);
}

void ToggleItem::activate() {
    // Wraps round: of three choices, index 2 is followed by 0. The choice's own activate() is not
    // called, only this item's handler.
    setSelectedIndex((selected_ + 1) % static_cast<int>(choices_.size()));
    MenuItem::activate();
}

Menu::Menu() {
    listenToTouches(kTouchPriority);
}

void Menu::arrangeInRow(float gap) {
    // Starts at minus one gap because n items have n - 1 gaps between them. Widths of 40 and 60
    // with a gap of 10 make 110, so the row starts at -55 and the centres lie at -35 and 25.
    float rowWidth = -gap;
    for (const Ref<Node>& item : children()) {
        rowWidth += item->bounds().width + gap;
    }
    float left = -rowWidth / 2;
    for (const Ref<Node>& item : children()) {
        item->setPosition({left + item->bounds().width / 2, 0});
        left += item->bounds().width + gap;
    }
}

MenuItem* Menu::itemAt(Vec2 windowPoint) const {
    if (!enabled_ || !isShown()) {
        return nullptr;
    }
    // Where items overlap, the first in child order wins. Children that are not menu items are
    // passed over.
    for (const Ref<Node>& node : children()) {
        auto* item = dynamic_cast<MenuItem*>(node.get());
        if (item && item->isVisible() && item->isEnabled() &&
            item->windowBounds().contains(windowPoint)) {
            return item;
        }
    }
    return nullptr;
}

// Releases the old item before pressing the new one, so calling it again with the same item leaves
// that item pressed. Null just releases.
void Menu::press(MenuItem* item) {
    if (pressed_) {
        pressed_->setPressed(false);
    }
    pressed_ = item;
    if (pressed_) {
        pressed_->setPressed(true);
    }
}

bool Menu::onTouchBegan(const Touch& touch) {
    press(itemAt(touch.point));
    return pressed_ != nullptr;
}

void Menu::onTouchMoved(const Touch& touch) {
    // Sliding off an item releases it, and sliding onto another presses that one.
    press(itemAt(touch.point));
}

void Menu::onTouchEnded(const Touch& touch) {
    const Ref<MenuItem> item = pressed_;
    // Must come before activate(): a ToggleItem forwards the release to its selected choice, and
    // activating moves the selection on, which would leave the old choice looking pressed.
    press(nullptr);
    if (item && item == itemAt(touch.point)) {
        item->activate();
    }
}

void Menu::onTouchCancelled(const Touch& /*touch*/) {
    press(nullptr);
}

}  // namespace engine
