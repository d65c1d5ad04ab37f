/*
 * Looks up a magic's text by kind and number, splits it at the slash into title and description,
 * and fills the description with the figures from the magic's own table row.
 */
#include "Classes/comm/MagicDescription.h"

#include <algorithm>

#include "Classes/comm/CommFunc.h"
#include "Classes/comm/DataTable.h"
#include "Classes/comm/Magics.h"
#include "Classes/comm/TextFormat.h"
#include "engine/core/Log.h"

MagicDescription describeMagic(MAGIC_KIND kind, int magic, int level) {
    const bool active = kind == ZHUDONG_SCENE;
    const std::string key = (active ? "zhudong_" : "beidong_") + std::to_string(magic);
    const DataRow parts(CommFunc::getLocalString(key), "/");
    if (parts.size() == 1) {
        engine::fault("the text {} has a title but no description", key);
    }
    return {parts.text(0), formatTextWith(parts.text(1), shownFigures(kind, magic, level))};
}

TextValues shownFigures(MAGIC_KIND kind, int magic, int level) {
    // This check comes first because activeMagic and passiveMagic throw on an id outside their
    // tables. An active magic's level 0 is passed on unchanged.
    if (!isMagicId(kind, magic)) {
        return {};
    }
    if (kind == ZHUDONG_SCENE) {
        return activeMagic(magic).figures(level);
    }
    // A passive magic acts only once it is learned, so an unlearned one shows its first level.
    return passiveMagic(magic).figures(std::max(level, 1));
}
