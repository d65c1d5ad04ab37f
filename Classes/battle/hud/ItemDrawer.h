/// The drawer in the upper left corner, from under whose button the five items slide out.
#pragma once

#include <array>

#include "Classes/comm/GameIds.h"
#include "engine/widgets/Menu.h"

namespace engine {
class Label;
}

class ItemDrawer {
public:
    /// The stock of an item that has never been stored.
    static constexpr int kUnstoredStock = 6;
    /// Of one slide, in seconds.
    static constexpr float fBtnTime = 0.1f;

    /// The items go into `menu`. They and the drawer's button call `onPress`.
    ItemDrawer(engine::Node& battle, engine::Menu& menu, const engine::MenuItem::Handler& onPress,
               bool firstMap);
    /// Renders the glyphs of every stock.
    static void prepareGlyphs();

    void btnOpen();
    /// Opens a closed drawer, and closes an open one where it may close.
    void toggle();
    /// Closes it where it may close: on a narrow window it covers nothing and stays open.
    void closeAfterMove();
    void showStocks();

    /// The box of an item while the drawer is open, and the box of the drawer's own button.
    engine::Rect openPlace(ITEM_TYPE item) const;
    engine::Rect closedPlace() const;

private:
    struct Slot {
        engine::Node* item = nullptr;
        engine::Node* badge = nullptr;
        engine::Label* stock = nullptr;
    };

    void btnClose();
    void slide(float direction);
    void showBadges(bool shown);

    std::array<Slot, kItemCount> slots_{};
    bool bFirstMap;  ///< the first area or a dungeon: it starts closed
    bool bWideScreen;
    bool bBtnOpen = false;
};
