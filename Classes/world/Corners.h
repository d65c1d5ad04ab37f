/// Buttons that fill an upper corner of the window.
#pragma once

#include "Classes/comm/SpriteButtons.h"
#include "Classes/comm/Widgets.h"

/// Where the centre of a button of this size lies.
inline engine::Vec2 topLeftCorner(engine::Vec2 size) {
    return {size.x / 2, engine::windowSize().y - size.y / 2};
}

inline engine::Vec2 topRightCorner(engine::Vec2 size) {
    return engine::windowSize() - size * 0.5F;
}

/// Adds the back button of a dialog in the upper left corner, as one of its `buttons`.
inline void addBackButton(engine::Node& dialog, SpriteButtons& buttons, int z, int tag,
                          std::function<void()> action) {
    engine::Sprite* back = addSprite(dialog, "btn_map_back1.png", {}, z, tag);
    back->setPosition(topLeftCorner(back->size()));
    buttons.add(*back, "btn_map_back2.png", std::move(action));
}
