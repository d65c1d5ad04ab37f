/// The shop's tab of consumable items (daoju).
#pragma once

#include "Classes/comm/GameIds.h"
#include "engine/widgets/Menu.h"

/// Plus an ITEM_TYPE, the label of that item's stock.
inline constexpr int TAG_DAOJU_HAVE = 100;

class ShopDaojuLayer : public engine::Layer {
public:
    /// The items hang below the height `top`.
    explicit ShopDaojuLayer(float top);

protected:
    void onEnter() override { startUpdates(); }
    /// Credits the purchases that the Java part has reported.
    void update(float seconds) override;

private:
    void addOffer(ITEM_TYPE item, engine::Menu& menu, float top);
    static void doMenu(engine::MenuItem& button);
};
