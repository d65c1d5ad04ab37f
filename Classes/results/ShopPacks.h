/// The packs of coins and diamonds that the shop sells.
#pragma once

#include <array>

struct ShopPack {
    int coins;
    int diamonds;
    int price;  ///< Only shown: the Java part does the charging.
    const char* frame;
};

/// By pack type. The first is the gift pack.
inline constexpr std::array kShopPacks = {
    ShopPack{5000, 40, 6, "img_shop_jinbi_libao.png"},
    ShopPack{3000, 0, 2, "img_shop_jinbi1.png"},
    ShopPack{10000, 0, 6, "img_shop_jinbi2.png"},
    ShopPack{15000, 0, 8, "img_shop_jinbi3.png"},
    ShopPack{20000, 0, 10, "img_shop_jinbi4.png"},
    ShopPack{0, 30, 2, "img_shop_jinbi_diamond1.png"},
    ShopPack{0, 65, 4, "img_shop_jinbi_diamond2.png"},
    ShopPack{0, 150, 8, "img_shop_jinbi_diamond3.png"},
    ShopPack{0, 250, 12, "img_shop_jinbi_diamond4.png"},
};

/// What the Java part is asked to sell.
inline constexpr int kItemPurchaseCode = 0;
constexpr int purchaseCode(int packType) {
    return packType + 1;
}
