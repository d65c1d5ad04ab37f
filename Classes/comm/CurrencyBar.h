/// The coin and diamond counters along the top of a screen, and the back button beside them.
#pragma once

#include "Classes/comm/Widgets.h"

inline constexpr int TAG_ADD_COIN = 21;
inline constexpr int TAG_ADD_DIAMOND = 22;
inline constexpr int TAG_BACK = 50;

/// Not a node: its plates (z 1) and amounts (z 4) are children of the screen, since the screen's
/// own menu lies between them. Keep it only to call `refresh`.
class CurrencyBar {
public:
    /// The two plus items go into `menu` and call `onPlus`.
    CurrencyBar(engine::Node& screen, engine::Menu& menu, const engine::MenuItem::Handler& onPlus);

    /// Shows the balances as they are stored now.
    void refresh();

private:
    engine::Label* coins_;
    engine::Label* diamonds_;
};

/// Adds the back item, tagged TAG_BACK, in the window's upper left corner.
engine::SpriteItem* addBackItem(engine::Menu& menu, engine::MenuItem::Handler handler);
