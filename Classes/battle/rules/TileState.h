/// What a tile of the board is, apart from how it is drawn (ele: element, a tile).
#pragma once

#include <array>

#include "engine/core/Geometry.h"

/// A tile's kind: the four that can be linked, then the four that the monster makes.
enum ELE_NAME : int {
    SNAME_ELE_DUN,   ///< shield
    SNAME_ELE_JIAN,  ///< sword
    SNAME_ELE_LAN,   ///< mana
    SNAME_ELE_XUE,   ///< blood
    SNAME_MAGIC_ICE,
    SNAME_MAGIC_HUO,    ///< fire
    SNAME_MAGIC_DU,     ///< poison
    SNAME_MAGIC_XURUO,  ///< weakness
    SNAME_NONE,         ///< of a move that removes no kind of its own
};

/// The kinds that the board is filled with.
inline constexpr std::array<ELE_NAME, 4> eleNames = {SNAME_ELE_DUN, SNAME_ELE_JIAN, SNAME_ELE_LAN,
                                                     SNAME_ELE_XUE};

enum ELE_STATE : int {
    ELE_STATE_SELECTED,  ///< in the link, or marked for removal
    ELE_STATE_FALLING,
    ELE_STATE_REMOVED,
    ELE_STATE_REST,
};

enum MAGIC_TYPE : int {
    MAGIC_TYPE_ICE,
    MAGIC_TYPE_FIRE,
    MAGIC_TYPE_DU,     ///< poison
    MAGIC_TYPE_XURUO,  ///< weakness
    MAGIC_TYPE_NONE = 1000,
};

constexpr ELE_NAME magicKind(MAGIC_TYPE type) {
    return static_cast<ELE_NAME>(static_cast<int>(SNAME_MAGIC_ICE) + static_cast<int>(type));
}

// The rounds that each of the monster's marks starts with.
inline constexpr int kLockRounds = 3;
inline constexpr int kCurseRounds = 2;
inline constexpr int kFireRounds = 3;
inline constexpr int kMagicTileRounds = 2;

/// A tile carries one mark at most: a lock, a curse or a magic.
struct TileState {
    ELE_NAME eleName = SNAME_ELE_DUN;
    ELE_STATE iState = ELE_STATE_REST;
    MAGIC_TYPE iMagicType = MAGIC_TYPE_NONE;
    int iCellTag = 0;
    float fX = 0;
    float fY = 0;  ///< of the cell that it rests on, or last rested on

    // Rounds left of each mark.
    int iLockNum = 0;
    int iCurseNum = 0;
    int iIceNum = 0;
    int iDuNum = 0;     ///< poison
    int iHuoNum = 0;    ///< fire
    int iXuruoNum = 0;  ///< weakness

    bool bCurse = false;      ///< the curse is armed
    bool bIceSpread = false;  ///< frozen by a burst: it will melt without harm
    bool bToHero = true;      ///< false once defused: it then flies at the monster

    engine::Vec2 centre() const { return {fX, fY}; }

    bool isSelected() const { return iState == ELE_STATE_SELECTED; }
    bool isMagic() const { return iMagicType != MAGIC_TYPE_NONE; }
    bool hasMark() const { return isMagic() || iLockNum != 0 || iCurseNum != 0; }
    bool canJoinLink() const { return !isSelected() && !isMagic() && iLockNum == 0; }
    /// Whether the monster may put a mark on it.
    bool isPlainAtRest() const { return iState == ELE_STATE_REST && !hasMark(); }

    /// A magic tile in its last round leaves with the next removal. The monster's own ice stays.
    bool expires() const {
        return (iIceNum == 1 && bIceSpread) || iDuNum == 1 || iHuoNum == 1 || iXuruoNum == 1;
    }
    bool iceBursts() const { return iMagicType == MAGIC_TYPE_ICE && iIceNum == 0 && !bIceSpread; }
    bool curseBursts() const { return !isSelected() && bCurse && iCurseNum == 1; }

    /// The rounds left of whichever mark it carries.
    int countdown() const { return iLockNum + iCurseNum + iIceNum + iDuNum + iHuoNum + iXuruoNum; }

    /// Turns it into a magic tile with a fresh countdown, whatever it carried.
    void becomeMagic(MAGIC_TYPE type);
    void clearCountdowns();
    /// One round passes for a lock or a magic. Curses count removals instead.
    void countDown();
};
