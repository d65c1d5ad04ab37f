#include "Classes/comm/MagicDescription.h"

#include <algorithm>
#include <cmath>

#include "Classes/battle/rules/CombatRules.h"
#include "Classes/comm/CommFunc.h"
#include "Classes/comm/DataTable.h"
#include "Classes/comm/TextFormat.h"
#include "engine/core/Log.h"

namespace {

using namespace magicFigures;

int percent(double share) {
    return static_cast<int>(std::lround(share * kPercent));
}

TextValues activeValues(int magic, int level) {
    switch (magic) {
        case HERO_ZHUDONG_ZHIREZHIJIAN:
            return {percent(searingFactor(level)), static_cast<int>(searingBonus(level))};
        case HERO_ZHUDONG_ZHENJI: return {percent(shockFactor(level)), shockStunChance(level)};
        case HERO_ZHUDONG_ZHUFU: return {percent(blessingFactor(level))};
        case HERO_ZHUDONG_SHIXUE: return {percent(bloodthirstShare(level))};
        case HERO_ZHUDONG_KUANGNU: return {berserkExtraSwords(level)};
        case HERO_ZHUDONG_XINYANGZHIDUN: return {faithShieldFactor(level)};
        case HERO_ZHUDONG_JIEZHOU: return {percent(curseBreakerFactor(level))};
        case HERO_ZHUDONG_BAONU: return {percent(rageCritical(level))};
        case HERO_ZHUDONG_ZHANSHEN: return {percent(warGodFactor(level) - 1)};
        case HERO_ZHUDONG_POFUCHENZHOU: return {percent(lastStandFactor(level))};
        default: return {};
    }
}

TextValues passiveValues(int magic, int storedLevel) {
    // A passive magic acts only once it is learned, so an unlearned one shows its first level.
    const int level = std::max(storedLevel, 1);
    switch (magic) {
        case HERO_BEIDONG_BAOJI: return {percent(keenEyeCritical(level))};
        case HERO_BEIDONG_HUJIA:
        case HERO_BEIDONG_BLOOD:
        case HERO_BEIDONG_LAN:
        case HERO_BEIDONG_BOOST: return {percent(passiveStatShare(level))};
        case HERO_BEIDONG_XUNJIE: return {percent(swiftnessShare(level))};
        case HERO_BEIDONG_GUARD: return {percent(guardShare(level))};
        case HERO_BEIDONG_FURY: return {percent(furyCritical(level))};
        case HERO_BEIDONG_QIANNENG: return {pierceChance(level)};
        case HERO_BEIDONG_REGEN: return {regenerationChance(level), regenerationHealPercent(level)};
        case HERO_BEIDONG_STUN: return {linkStunChance(level)};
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
    return {parts.text(0), formatTextWith(parts.text(1), shownFigures(kind, magic, level))};
}

TextValues shownFigures(MAGIC_KIND kind, int magic, int level) {
    return kind == ZHUDONG_SCENE ? activeValues(magic, level) : passiveValues(magic, level);
}
