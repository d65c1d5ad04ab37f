/// The two fighters' panels with their five bars, and the numbers that rise when a bar changes.
#pragma once

#include <array>

#include "Classes/battle/BattleIds.h"
#include "Classes/battle/rules/Gauge.h"
#include "engine/core/Geometry.h"

namespace engine {
class Label;
class Node;
class ProgressBar;
}  // namespace engine

class StatBars {
public:
    static constexpr std::array kAll = {TAG_BAR_HERO_HUJIA, TAG_BAR_HERO_BLOOD, TAG_BAR_HERO_MAGIC,
                                        TAG_BAR_BOSS_HUJIA, TAG_BAR_BOSS_BLOOD};

    StatBars(engine::Node& battle, int heroLevel, int monsterLevel);
    /// Renders the glyphs of every value that the bars may show.
    static void prepareGlyphs();

    /// Of the panels.
    float lowerEdge() const { return lowerEdge_; }

    void show(STAT_BAR bar, Gauge gauge);
    /// The same, with the bar taking a second to get there.
    void runTo(STAT_BAR bar, Gauge gauge);
    /// Lets a change rise from the fighter who stands at `at`, and removes it at the top of its
    /// rise (`removeTTf`). Spent mana shows none.
    void floatNumber(STAT_BAR bar, int change, bool critical, engine::Vec2 at);

private:
    void addBars(engine::Vec2 heroArmourCorner, engine::Vec2 monsterArmourCorner);

    engine::Node& battle_;
    float lowerEdge_ = 0;
    /// In the order of `kAll`: `proHeroHuJia`, `proHeroBlood`, `proHeroMagic`, `proBossHuJia`,
    /// `proBossBlood`.
    std::array<engine::ProgressBar*, kAll.size()> bars_{};
    std::array<engine::Label*, kAll.size()> values_{};
};
