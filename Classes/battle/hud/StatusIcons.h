/// The icons at the fighters' feet: the hero's magics and weakness, and the monster's stun.
#pragma once

#include <array>
#include <vector>

#include "Classes/battle/BattleIds.h"
#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

constexpr int skillIconTag(int magic) {
    return TAG_SKILL_ICON + magic;
}

inline constexpr const char* kStunPicture = "img_magscene_zhudong_zhenji_open.png";

/// One of the hero's conditions.
struct Status {
    int tag;
    const char* picture;
    const char* textKey;
};

class StatusIcons {
public:
    explicit StatusIcons(engine::Node& battle) : battle_(battle) {}
    /// Renders the glyphs of every count of rounds.
    static void prepareGlyphs();

    /// Shows the rounds on the hero's icon with that tag, which is added where it is missing.
    /// With no rounds left the icon goes, and frees its slot.
    void show(int tag, int rounds);
    /// Gives the monster that stands at `monster` the icon and the stars of a stun, showing all
    /// the rounds it has left. A stun that lengthens another keeps its icon and stars.
    void addStun(int rounds, engine::Vec2 monster, int starsZ);
    /// Shows the rounds left of the stun. With none its marks go.
    void showStun(int rounds);

    /// Whether the hero has a condition to explain (shuoming).
    bool isHeroShuoMing() const { return !shown().empty(); }
    /// The hero's conditions, from left to right.
    std::vector<Status> shown() const;

private:
    static constexpr int kFree = 100;

    engine::Node& battle_;
    /// Enough for three magics and the weakness.
    std::array<int, 4> statusSlots{kFree, kFree, kFree, kFree};
};
