#include "Classes/comm/MagicDescription.h"

#include <algorithm>

#include "Classes/comm/CommFunc.h"
#include "Classes/comm/DataTable.h"
#include "Classes/comm/TextFormat.h"
#include "engine/core/Log.h"

namespace {

using Values = std::vector<TextValue>;

Values activeValues(int magic, int storedLevel) {
    const int level = std::max(storedLevel, 1);
    switch (magic) {
        case HERO_ZHUDONG_ZHIREZHIJIAN: return {10 * level + 100, 15 * level - 5};
        case HERO_ZHUDONG_ZHENJI: return {10 * level + 120, level + 4};
        case HERO_ZHUDONG_ZHUFU:
        case HERO_ZHUDONG_POFUCHENZHOU: return {10 * level + 110};
        case HERO_ZHUDONG_SHIXUE: return {5 * level + 25};
        case HERO_ZHUDONG_KUANGNU: return {storedLevel};
        case HERO_ZHUDONG_XINYANGZHIDUN: return {0.3 + 0.1 * (level - 1)};
        case HERO_ZHUDONG_JIEZHOU: return {10 * level + 120};
        case HERO_ZHUDONG_BAONU: return {level + 29};
        case HERO_ZHUDONG_ZHANSHEN: return {20 * level + 30};
        default: return {};
    }
}

Values passiveValues(int magic, int storedLevel) {
    const int level = std::max(storedLevel, 1);
    switch (magic) {
        case HERO_BEIDONG_BAOJI: return {level + 1};
        case HERO_BEIDONG_HUJIA:
        case HERO_BEIDONG_BLOOD:
        case HERO_BEIDONG_LAN:
        case HERO_BEIDONG_BOOST: return {2 * level + 3};
        case HERO_BEIDONG_XUNJIE:
        case HERO_BEIDONG_GUARD: return {2 * level + 8};
        case HERO_BEIDONG_FURY: return {level + 4};
        case HERO_BEIDONG_QIANNENG: return {level + 9};
        case HERO_BEIDONG_REGEN: return {2 * level + 3, 2 * level + 6};
        case HERO_BEIDONG_STUN: return {level + 2};
        default: return {};
    }
}

}  // namespace

MagicDescription describeMagic(MAGIC_KIND kind, int magic, int level) {
    const bool active = kind == ZHUDONG_SCENE;
    const std::string key = (active ? "zhudong_" : "beidong_") + std::to_string(magic);
    const DataRow parts(CommFunc::getLocalString(key), "/");
    if (parts.size() == 1) {
        engine::fault("the text {} has a title but no description", key);
    }
    const Values values = active ? activeValues(magic, level) : passiveValues(magic, level);
    return {parts.text(0), formatTextWith(parts.text(1), values)};
}
