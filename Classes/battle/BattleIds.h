/// The battle's states, the tags of its nodes, and the order in which they are drawn.
#pragma once

enum GAME_STATE : int {
    STATE_GAME_Loading = 1000,  ///< also while the recovery is on offer
    STATE_GAME_Wait,            ///< for the player's move
    STATE_GAME_BaoEnd,          ///< the removed tiles have burst (bao); the others fall
    STATE_GAME_Landed,
    STATE_GAME_Hurt,    ///< the round is resolved and blows are exchanged
    STATE_GAME_Dialog,  ///< the free-coins overlay is up for a used-up item
    STATE_GAME_Dis,     ///< the marked tiles disappear
    STATE_GAME_BossDead,
    STATE_GAME_Fail,
    STATE_GAME_Win,
    STATE_GAME_Magic,     ///< the hero casts
    STATE_GAME_BossTurn,  ///< the monster's magic flies to its tile
};

/// The five bars, which also name the stats that they show (hujia: armour, magic: mana).
enum STAT_BAR : int {
    TAG_BAR_HERO_HUJIA = 701,
    TAG_BAR_HERO_BLOOD,
    TAG_BAR_HERO_MAGIC,
    TAG_BAR_BOSS_HUJIA,
    TAG_BAR_BOSS_BLOOD,
};

inline constexpr int TAG_RECOVER_DIALOG = 300;
inline constexpr int TAG_RECOVER_GIVEUP = 353;
inline constexpr int TAG_RECOVER_OK = 354;
inline constexpr int TAG_RECOVER_MENU = 355;

inline constexpr int TAG_ITEM_DRAWER = 400;
// The items follow in the order of ITEM_TYPE.
inline constexpr int TAG_ITEM_DUN = 401;
inline constexpr int TAG_ITEM_XUE = 402;
inline constexpr int TAG_ITEM_LAN = 403;
inline constexpr int TAG_ITEM_JIAN = 404;
inline constexpr int TAG_ITEM_REPLAY = 405;
inline constexpr int TAG_PAUSE_BTN = 500;

inline constexpr int TAG_LABEL_HERO_BLOOD = 800;
inline constexpr int TAG_LABEL_HERO_HUJIA = 801;
inline constexpr int TAG_LABEL_HERO_MAGIC = 802;
inline constexpr int TAG_LABEL_BOSS_BLOOD = 803;
inline constexpr int TAG_LABEL_BOSS_HUJIA = 804;

inline constexpr int TAG_TILE = 1000;  ///< plus the cell's tag, inside TAG_BOARD
inline constexpr int TAG_ROUND_HIT = 1400;
inline constexpr int TAG_ROUND_MAGIC = 1401;
inline constexpr int TAG_ROUND_CURSE = 1402;
inline constexpr int TAG_MAGIC_CD = 1451;  ///< plus the slot
inline constexpr int TAG_EFFECT_BACK = 1555;
inline constexpr int TAG_EFFECT_FRONT = 1556;
inline constexpr int TAG_MAGIC_BTN_COVER = 1557;
// The lights (guang) and the ring (quan) at the end of a long link.
inline constexpr int TAG_LINK_GUANG1 = 1560;
inline constexpr int TAG_LINK_GUANG2 = 1561;
inline constexpr int TAG_LINK_QUAN = 1562;
inline constexpr int TAG_BOARD = 1600;

// Explanations (shuoming) of a tile, a skill, the monster and the hero.
inline constexpr int TAG_ELE_SHUOMING = 1700;
inline constexpr int TAG_JINENG_SHUOMING = 1701;
inline constexpr int TAG_BOSS_SHUOMING = 1702;
inline constexpr int TAG_HERO_SHUOMING = 1703;

inline constexpr int TAG_BOSS_DIZZY = 1802;
inline constexpr int TAG_BOSS_DIZZY_ANIM = 1803;
inline constexpr int TAG_SKILL_ICON = 1900;  ///< plus the magic's id
inline constexpr int TAG_HERO_XURUO = 1911;  ///< the weakness icon

inline constexpr int TAG_HUD_MENU = 10054;
inline constexpr int TAG_ITEM_BADGE = 10055;  ///< plus twice the ITEM_TYPE
inline constexpr int TAG_ITEM_NUM = 10056;    ///< plus twice the ITEM_TYPE
inline constexpr int TAG_GAME_BOARD_BG = 10065;

/// The z orders of the battle layer's children.
namespace depth {
inline constexpr int kLandscape = 0;
inline constexpr int kBehindHero = 1;
inline constexpr int kFighters = 2;
inline constexpr int kBoardGround = 3;
inline constexpr int kBars = 4;
inline constexpr int kBeforeHero = 4;
inline constexpr int kKnockOut = 4;
inline constexpr int kPanels = 5;
inline constexpr int kBlows = 5;
inline constexpr int kHud = 6;
inline constexpr int kBoard = 7;
inline constexpr int kStatus = 8;
inline constexpr int kTileAuras = 8;  ///< apart from the counts, so that each is drawn in one call
inline constexpr int kCover = 9;
inline constexpr int kTileCounts = 9;
inline constexpr int kVictory = 9;
inline constexpr int kFlights = 10;
inline constexpr int kBubble = 10;
inline constexpr int kRecovery = 16;
inline constexpr int kRedFlash = 17;
inline constexpr int kPause = 20;
inline constexpr int kMonsterPanel = 29;
inline constexpr int kHeroPanel = 39;
inline constexpr int kHitFlash = 100;
inline constexpr int kNotice = 100;
inline constexpr int kSparks = 119;
inline constexpr int kTopmost = 1000;
}  // namespace depth

/// The z orders inside the board node.
namespace boardDepth {
inline constexpr int kGlow = 1;
inline constexpr int kTile = 2;
inline constexpr int kCurse = 9;
inline constexpr int kLock = 111;
}  // namespace boardDepth

/// The top of the board's ground, on which the fighters stand. The stage is letterboxed to its
/// design height, so it never lifts the fighters on a taller window (`iOffsetY` is always 0).
inline constexpr float kStageFloor = 794;
