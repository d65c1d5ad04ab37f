/*
 * Finds the area that follows another on the world map and unlocks it when no fight of the earlier
 * one is left. The stored lock flags are the only record of progress through the areas, so
 * openEarnedArea walks along them and hands the last open area to openNextMap.
 */
#include "Classes/results/NextArea.h"

#include <algorithm>

#include "Classes/comm/Keys.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/world/LevelRecords.h"
#include "engine/core/Log.h"

namespace {

// After a page's last area comes the first tag of the next page. That tag may lie beyond the map,
// so callers test it with isAreaTag.
int areaAfter(int areaTag) {
    const bool endsItsPage = areaIndex(areaTag) == kAreasPerPage - 1;
    return endsItsPage ? (areaPage(areaTag) + 1) * kAreaTagsPerPage : areaTag + 1;
}

// An area without a stored flag counts as locked.
bool isLocked(int areaTag) {
    return UserDefault::getBoolCfgByKey(keys::areaLocked(areaTag), true);
}

bool hasFightLeft(int areaTag) {
    const AreaRecords records = readAreaRecords(areaTag).value_or(AreaRecords{});
    engine::log("ccArrLevel=====-----==={}", records.entries.size());
    return std::ranges::any_of(records.entries, [areaTag](const LevelRecord& entry) {
        const int state = visitEntry(areaTag, entry.index);
        return entry.kind == LEVEL_ENTRY_NORMAL &&
               (state == LEVEL_STATE_OPEN || state == LEVEL_STATE_CLOSED);
    });
}

}  // namespace

bool isOpenNextMap(int areaTag) {
    // Both tags are checked before any record is read for them.
    return isAreaTag(areaTag) && isAreaTag(areaAfter(areaTag)) && isLocked(areaAfter(areaTag)) &&
           !hasFightLeft(areaTag);
}

bool openNextMap(int areaTag) {
    if (!isOpenNextMap(areaTag)) {
        return false;
    }
    const int next = areaAfter(areaTag);
    const UserDefault::Transaction oneSave;
    UserDefault::saveIntCf(keys::kMapPage, areaPage(next) * kAreaTagsPerPage);
    // Pages count from 1 and this array from 0.
    UserDefault::saveIntCf(keys::kSelectedArea[areaPage(next) - 1], next);
    UserDefault::saveBoolCf(keys::areaLocked(next), false);
    UserDefault::saveBoolCf(keys::kAreaJustOpened, true);
    engine::log("map-----------={}", areaPage(next));
    engine::log("level-----------={}", areaIndex(next) - 1);
    return true;
}

void openEarnedArea() {
    int furthest = kFirstArea;
    while (isAreaTag(areaAfter(furthest)) && !isLocked(areaAfter(furthest))) {
        furthest = areaAfter(furthest);
    }
    openNextMap(furthest);
}
