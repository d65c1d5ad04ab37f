#include "Classes/hero/MagicUpgrade.h"

#include <algorithm>

#include "Classes/comm/Experience.h"

namespace {

/// A value of `step` times the level plus `base`. With a step of 0 there is no such value.
struct Growth {
    int step = 0;
    int base = 0;
};
using Growths = std::array<std::array<Growth, 2>, kMagicCount>;

constexpr Growths kActiveGrowths = {{
    {{{10, 100}, {15, -5}}},  // searing sword
    {{{10, 120}, {1, 4}}},    // shock strike
    {{{10, 110}}},            // blessing
    {{{5, 25}}},              // bloodthirst
    {},                       // berserk: see below
    {},                       // afterimage
    {},                       // shield of faith: see below
    {{{10, 120}}},            // curse breaker
    {{{1, 29}}},              // rage
    {{{20, 30}}},             // war god
    {{{10, 110}}},            // last stand
}};

constexpr Growths kPassiveGrowths = {{
    {{{1, 1}}},          // critical chance
    {{{2, 3}}},          // armour
    {{{2, 3}}},          // blood
    {{{2, 3}}},          // mana
    {{{2, 8}}},          // swiftness
    {{{2, 8}}},          // guard
    {{{1, 4}}},          // fury
    {{{2, 3}}},          // boost
    {{{1, 9}}},          // hidden potential
    {{{2, 3}, {2, 6}}},  // regeneration
    {{{1, 2}}},          // stun
}};

UP_STATE stateOf(MAGIC_KIND kind, int magic, int level, const std::optional<MagicRow>& next) {
    if (level == maxMagicLevel(kind, magic)) {
        return UPSTATE_FULL;
    }
    if (level == 0 || !next) {
        return UPSTATE_VIEW;
    }
    if (heroLevel() < next->heroLevel) {
        return UPSTATE_LOWLEVEL;
    }
    const bool isStartingMagic = kind == ZHUDONG_SCENE && magic == HERO_ZHUDONG_ZHIREZHIJIAN;
    return isStartingMagic && heroLevel() < 2 ? UPSTATE_VIEW : UPSTATE_READY;
}

}  // namespace

MagicUpgrade magicUpgrade(MAGIC_KIND kind, int magic) {
    const MagicTable table(kind);
    const int level = magicLevel(kind, magic);
    const auto nextRow = table.row(magic, std::min(level + 1, maxMagicLevel(kind, magic)));
    const MagicRow next = nextRow.value_or(MagicRow{});
    const MagicRow current = table.row(magic, std::max(level, 1)).value_or(MagicRow{});
    return {.kind = kind,
            .magic = magic,
            .level = level,
            .upState = stateOf(kind, magic, level, nextRow),
            .iNeedLevel = next.heroLevel,
            .price = next.price,
            .iMofaDangqian = current.manaCost,
            .iMofaQianghua = next.manaCost};
}

std::vector<TextValue> descriptionValues(MAGIC_KIND kind, int magic, int level) {
    const bool isActive = kind == ZHUDONG_SCENE;
    if (isActive && magic == HERO_ZHUDONG_KUANGNU) {
        return {level};
    }
    // A magic that is not learned yet is described at its first level.
    level = std::max(level, 1);
    if (isActive && magic == HERO_ZHUDONG_XINYANGZHIDUN) {
        return {double{static_cast<float>(0.3 + 0.1 * (level - 1))}};
    }
    std::vector<TextValue> values;
    for (const auto [step, base] : (isActive ? kActiveGrowths : kPassiveGrowths)[magic]) {
        if (step != 0) {
            values.emplace_back(step * level + base);
        }
    }
    return values;
}
