/*
 * Combines a magic's stored level with its table rows into one record, for display and for
 * isPossible().
 */
#include "Classes/hero/MagicUpgrade.h"

#include <algorithm>

#include "Classes/comm/Experience.h"

namespace {

UP_STATE stateOf(MAGIC_KIND kind, int magic, int level, const std::optional<MagicRow>& next) {
    // Tested first, since the row passed in for a magic at its last level is that same last row,
    // not a further one.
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
    // At level 0 both rows are row 1, so both mana costs agree; at level 3 of 3, min(4, 3) keeps
    // to row 3.
    const auto nextRow = table.row(magic, std::min(level + 1, maxMagicLevel(kind, magic)));
    const MagicRow next = nextRow.value_or(MagicRow{});
    const MagicRow current = table.row(magic, std::max(level, 1)).value_or(MagicRow{});
    return {.iWitchScene = kind,
            .iWitchJinengChecked = magic,
            .level = level,
            .upState = stateOf(kind, magic, level, nextRow),
            .iNeedLevel = next.heroLevel,
            .price = next.price,
            .iMofaDangqian = current.manaCost,
            .iMofaQianghua = next.manaCost};
}
