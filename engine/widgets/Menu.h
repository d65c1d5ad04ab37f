/// Menus: a layer that turns touches on its items into calls.
///
///     Menu* menu = add(make<Menu>());
///     auto press = [this](MenuItem& item) { doMenu(item.tag()); };
///     menu->add(make<SpriteItem>("back1.png", "back2.png", press), 0, kBackTag)->setPosition(at);
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Layer.h"

namespace engine {

/// Has a centred anchor. A hidden or disabled item takes no touches.
class MenuItem : public Node {
public:
    using Handler = std::function<void(MenuItem&)>;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Shows the look of an item under the finger, or the normal one.
    virtual void setPressed(bool pressed) = 0;
    /// Acts as a tap does.
    virtual void activate();

protected:
    explicit MenuItem(Handler handler);

private:
    Handler handler_;
    bool enabled_ = true;
};

/// An item with a normal and a pressed picture. It has the size of the normal one.
class SpriteItem : public MenuItem {
public:
    SpriteItem(std::string_view normalFrame, std::string_view pressedFrame, Handler handler = {});
    /// With no pressed picture, the normal one stays.
    SpriteItem(const Ref<Node>& normal, const Ref<Node>& pressed, Handler handler = {});

    void setPictures(std::string_view normalFrame, std::string_view pressedFrame);
    void setPictures(const Ref<Node>& normal, const Ref<Node>& pressed);
    Node* pressedPicture() const { return pressed_.get(); }
    void setPressed(bool pressed) override;

private:
    Ref<Node> normal_;
    Ref<Node> pressed_;
};

/// Shows one of several items; each tap moves on to the next before the handler is called.
class ToggleItem : public MenuItem {
public:
    ToggleItem(std::vector<Ref<MenuItem>> choices, Handler handler);

    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);
    void setPressed(bool pressed) override;
    void activate() override;

private:
    std::vector<Ref<MenuItem>> choices_;
    int selected_ = 0;
};

/// Its items are its children. It lies at (0, 0) until placed, and swallows the touches that
/// begin on an item. An item acts when the finger is lifted on it.
class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;

    Menu();

    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Lays the items out in one row, centred on the menu's position.
    void arrangeInRow(float gap);

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    MenuItem* itemAt(Vec2 windowPoint) const;
    void press(MenuItem* item);

    Ref<MenuItem> pressed_;
    bool enabled_ = true;
};

}  // namespace engine
