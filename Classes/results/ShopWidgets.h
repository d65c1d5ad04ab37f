/// What both tabs of the shop draw.
#pragma once

#include "Classes/comm/Widgets.h"

/// The plate that one pack or item stands on.
inline constexpr const char* kShopPlateFrame = "bg_shop_jinbi_kuang.png";

/// The middle of the left (0) or right (1) column of plates.
inline float shopColumnX(int column) {
    return engine::windowSize().x * (column == 0 ? 0.25f : 0.75f);
}

/// Adds the sign of money left of `at` and the price right of it, each `gap` away.
inline void addShopPrice(engine::Node& parent, int price, engine::Vec2 at, float gap = 0,
                         int z = 0) {
    engine::Sprite* sign = addSprite(parent, "img_shop_jinbi_rmb.png", {}, z);
    placeLeftEdge(*sign, {at.x - sign->width() - gap, at.y});
    placeLeftEdge(*addLabel(parent, std::to_string(price), {30}, {}, z), {at.x + gap, at.y});
}
