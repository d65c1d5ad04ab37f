/// The numbers by which screens, tables and the store name the game's things.
#pragma once

/// The five consumable items.
enum ITEM_TYPE : int {
    ITEM_DUN,     ///< shield
    ITEM_XUE,     ///< blood
    ITEM_LAN,     ///< mana
    ITEM_JIAN,    ///< sword
    ITEM_REPLAY,  ///< board refresh
};
inline constexpr int kItemCount = 5;

/// The five equipment parts.
enum EQUIP_TYPE : int {
    EQUIP_HEAD,
    EQUIP_KUIJIA,  ///< body armour
    EQUIP_JIEZHI,  ///< ring
    EQUIP_WUQI,    ///< weapon
    EQUIP_SHOES,
};
inline constexpr int kEquipCount = 5;
inline constexpr int kMaxEquipLevel = 50;
inline constexpr int kMaxHeroLevel = 50;

/// The active (zhudong) magics.
enum HERO_ZHUDONG : int {
    HERO_ZHUDONG_ZHIREZHIJIAN,   ///< searing sword
    HERO_ZHUDONG_ZHENJI,         ///< shock strike
    HERO_ZHUDONG_ZHUFU,          ///< blessing
    HERO_ZHUDONG_SHIXUE,         ///< bloodthirst
    HERO_ZHUDONG_KUANGNU,        ///< berserk
    HERO_ZHUDONG_CANYING,        ///< afterimage; the one magic with a single level
    HERO_ZHUDONG_XINYANGZHIDUN,  ///< shield of faith
    HERO_ZHUDONG_JIEZHOU,        ///< curse breaker
    HERO_ZHUDONG_BAONU,          ///< rage
    HERO_ZHUDONG_ZHANSHEN,       ///< war god
    HERO_ZHUDONG_POFUCHENZHOU,   ///< last stand
};
inline constexpr int kActiveMagicCount = 11;

/// The passive (beidong) magics.
enum HERO_BEIDONG : int {
    HERO_BEIDONG_BAOJI,  ///< critical chance
    HERO_BEIDONG_HUJIA,  ///< armour
    HERO_BEIDONG_BLOOD,
    HERO_BEIDONG_LAN,     ///< mana
    HERO_BEIDONG_XUNJIE,  ///< swiftness
    HERO_BEIDONG_GUARD,
    HERO_BEIDONG_FURY,
    HERO_BEIDONG_BOOST,
    HERO_BEIDONG_QIANNENG,  ///< hidden potential
    HERO_BEIDONG_REGEN,
    HERO_BEIDONG_STUN,
};
inline constexpr int kPassiveMagicCount = 11;
inline constexpr int kMaxMagicLevel = 10;
inline constexpr int kSlotCount = 3;
inline constexpr int SLOT_EMPTY = 100;

/// The two kinds of magic, which are also the two tabs of the magic screen.
enum MAGIC_KIND : int {
    ZHUDONG_SCENE = 3,  ///< active
    BEIDONG_SCENE = 4,  ///< passive
};

enum DIFFICULTY : int { DIFF_EASY, DIFF_HARD, DIFF_HELL };

/// What an entry of an area is.
enum LEVEL_ENTRY : int {
    LEVEL_ENTRY_NORMAL,  ///< a fight
    LEVEL_ENTRY_BOX,     ///< a chest
    LEVEL_ENTRY_HUIFU,   ///< a recovery station
};

/// The stored state of an entry; 1 to 3 are the stars won.
enum LEVEL_STATE : int { LEVEL_STATE_OPEN = 0, LEVEL_STATE_USED = 99, LEVEL_STATE_CLOSED = 100 };

/// An area's tag is its map page (1 or 2) times 100 plus its index on that page.
inline constexpr int kAreaTagsPerPage = 100;
inline constexpr int kAreasPerPage = 10;
inline constexpr int kFirstArea = 100;
inline constexpr int kFirstAreaOfPage2 = 200;

constexpr int areaPage(int areaTag) {
    return areaTag / kAreaTagsPerPage;
}

constexpr int areaIndex(int areaTag) {
    return areaTag % kAreaTagsPerPage;
}

/// Whether the number names an area; a dungeon's "area" is five times its number and does not.
constexpr bool isAreaTag(int tag) {
    return (areaPage(tag) == 1 || areaPage(tag) == 2) && areaIndex(tag) < kAreasPerPage;
}
