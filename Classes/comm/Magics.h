/// Every active and passive magic, one row each: what the code knows of it. What it costs and
/// what it is called are content, read through MagicTable.h and the language tables. The figures
/// are those of the battle's rules, which know nothing of this table.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "Classes/comm/FrameEffect.h"
#include "Classes/comm/GameIds.h"
#include "Classes/comm/TextFormat.h"
#include "engine/core/Geometry.h"

/// How a cast of an active magic acts.
enum class CastKind {
    Strike,  ///< strengthens the strike of swords that the cast itself makes
    Timed,   ///< acts on the moves of some rounds, and shows them on an icon
    Direct,  ///< hits the monster by itself when the round is resolved
    Dodge,   ///< lets the monster's blows miss as long as its cooldown lasts, and shows that
};

/// A magic's place on the magic screen's tree: column and row in a grid of four by four, from the
/// lower left. Both kinds share the grid.
struct TreeCell {
    float column = 0;
    float row = 0;
};

/// The icon at the hero's feet while the magic acts, and the text that explains it when held.
struct StatusIcon {
    const char* picture = nullptr;
    const char* textKey = nullptr;
};

/// One sprite of a cast's animation. It waits, plays its opening, and then either loops or lingers
/// and goes. The depths and tags are the battle's.
struct CastSprite {
    engine::Vec2 offset;  ///< from the hero
    int z;
    int tag = engine::Node::kNoTag;  ///< a looping one is tagged as one half of the aura
    std::optional<FrameEffect> opening{};
    /// What follows the opening for as long as the magic lasts: it does the work of the opening's
    /// call-backs `animZhufuBack`, `kuangnuHuoXiaoBack` and `kuangnuHuoBack`.
    std::optional<FrameEffect> loop{};
    float wait = 0;
    float linger = 0;
    int layerTag = engine::Node::kNoTag;  ///< of the effect layer that holds it, if not the battle
};

/// The numbers that fill a magic's description at a level: the battle's own figures, in whole
/// percent where the text speaks of a percentage.
using MagicFigures = TextValues (*)(int level);

/// One active (zhudong) magic. Its id is its HERO_ZHUDONG number, and its place in kActiveMagics.
struct ActiveMagic {
    HERO_ZHUDONG id;
    /// Rounds until it may be cast again; JiNeng's iZhudongRound starts from these.
    int cooldownRounds;
    CastKind cast;
    TreeCell cell;
    StatusIcon icon;  ///< only for a timed magic and the dodge
    MagicFigures figures;
    /// What the cast looks like; it replaces any aura of an earlier cast.
    std::span<const CastSprite> animation = {};
    /// The sheet of every frame that the cast may show, of those that follow from it too, such as
    /// a shield that shatters on the monster.
    const char* effectSheet = nullptr;
    /// How long the cast takes, where that is not the length of the hero's own pose.
    std::optional<float> castSeconds = std::nullopt;
    int maxLevel = kMaxMagicLevel;
};

/// One passive (beidong) magic, by its HERO_BEIDONG number.
struct PassiveMagic {
    HERO_BEIDONG id;
    TreeCell cell;
    MagicFigures figures;  ///< of a learned level; level 0 is never asked for
};

extern const std::array<ActiveMagic, kActiveMagicCount> kActiveMagics;
extern const std::array<PassiveMagic, kPassiveMagicCount> kPassiveMagics;

constexpr int magicCount(MAGIC_KIND kind) {
    return kind == ZHUDONG_SCENE ? kActiveMagicCount : kPassiveMagicCount;
}

constexpr bool isMagicId(MAGIC_KIND kind, int value) {
    return value >= 0 && value < magicCount(kind);
}

const ActiveMagic& activeMagic(int magic);
const PassiveMagic& passiveMagic(int magic);

TreeCell treeCell(MAGIC_KIND kind, int magic);
