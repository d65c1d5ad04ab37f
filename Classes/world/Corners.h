/// Where the centre of a button lies when the button fills an upper corner of the window.
#pragma once

#include "engine/Director.h"

inline engine::Vec2 topLeftCorner(engine::Vec2 size) {
    return {size.x / 2, engine::windowSize().y - size.y / 2};
}

inline engine::Vec2 topRightCorner(engine::Vec2 size) {
    return engine::windowSize() - size * 0.5F;
}
