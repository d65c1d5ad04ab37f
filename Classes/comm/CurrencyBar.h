/// The coin and diamond counters along the top of a screen, and the back button beside them.
#pragma once

#include "Classes/comm/Wallet.h"
#include "Classes/comm/Widgets.h"

inline constexpr int TAG_ADD_COIN = 21;
inline constexpr int TAG_ADD_DIAMOND = 22;
inline constexpr int TAG_BACK = 50;

/// Not a node: its plates (z 1) and amounts (z 4) are children of the screen, since the screen's
/// own menu lies between them. Keep it only to call `refresh`.
class CurrencyBar {
public:
    /// What most screens show for a balance that has never been stored. It cannot be spent.
    static constexpr Price kPlaceholders{131400, 40};

    /// The two plus items, `btnJinbi` and `btnBaoshi`, go into `menu` and call `onPlus`.
    CurrencyBar(engine::Node& screen, engine::Menu& menu, const engine::MenuItem::Handler& onPlus,
                Price placeholders = kPlaceholders);

    /// Shows the balances as they are stored now.
    void refresh();

private:
    Price placeholders_;
    engine::Label* ttfJinbi;   ///< coins
    engine::Label* ttfBaoshi;  ///< diamonds
};

/// Adds the back item, tagged TAG_BACK, in the window's upper left corner.
engine::SpriteItem* addBackItem(engine::Menu& menu, engine::MenuItem::Handler handler);
