/// The shop: the player's balances over a tab of items and a tab of coin and diamond packs.
#pragma once

#include <optional>

#include "Classes/comm/CurrencyBar.h"

inline constexpr int TAG_SHOP_JINBI = 1;  ///< the packs' tab
inline constexpr int TAG_SHOP_DAOJU = 2;  ///< the items' tab

class ShopScene : public engine::Layer {
public:
    static constexpr int kItemTab = 0;
    static constexpr int kPackTab = 1;

    /// An embedded shop has no tab bar, ignores the back key and releases no sheet.
    static engine::Ref<engine::Scene> scene(int tab, bool embedded);

    ShopScene(int tab, bool embedded);

protected:
    void onEnter() override { lodingRES(); }
    void update(float seconds) override;
    void onBackKey() override;

private:
    /// Loads the sheets and builds the screen.
    void lodingRES();
    /// Hears the tab strip.
    void callBack(int tab);
    void showTab(int tab, int z);

    int firstTab_;
    bool embedded_;
    std::optional<CurrencyBar> balances_;
};
