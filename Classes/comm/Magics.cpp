#include "Classes/comm/Magics.h"

#include <cmath>

#include "Classes/battle/rules/CombatRules.h"

namespace {

using namespace magicFigures;

int percent(double share) {
    return static_cast<int>(std::lround(share * kPercent));
}

/// Iron Skin, Stout Heart, Deep Well and Mastery raise what they raise by one share.
TextValues statShare(int level) {
    return {percent(passiveStatShare(level))};
}

}  // namespace

// clang-format off
const std::array<ActiveMagic, kActiveMagicCount> kActiveMagics = {{
    {.id = HERO_ZHUDONG_ZHIREZHIJIAN, .cooldownRounds = 1, .cast = CastKind::Strike,
     .cell = {1, 0}, .icon = {},
     .figures = [](int level) -> TextValues {
         return {percent(searingFactor(level)), static_cast<int>(searingBonus(level))};
     }},
    {.id = HERO_ZHUDONG_ZHENJI, .cooldownRounds = 5, .cast = CastKind::Strike,
     .cell = {2, 0}, .icon = {},
     .figures = [](int level) -> TextValues {
         return {percent(shockFactor(level)), shockStunChance(level)};
     }},
    {.id = HERO_ZHUDONG_ZHUFU, .cooldownRounds = 6, .cast = CastKind::Timed,
     .cell = {2, 1},
     .icon = {"img_magscene_zhudong_zhufu_open.png", "game_hero_zhuangtai_shuoming_zhufu"},
     .figures = [](int level) -> TextValues { return {percent(blessingFactor(level))}; }},
    {.id = HERO_ZHUDONG_SHIXUE, .cooldownRounds = 6, .cast = CastKind::Timed,
     .cell = {1, 1},
     .icon = {"img_magscene_zhudong_shixue_open.png", "game_hero_zhuangtai_shuoming_shixue"},
     .figures = [](int level) -> TextValues { return {percent(bloodthirstShare(level))}; }},
    {.id = HERO_ZHUDONG_KUANGNU, .cooldownRounds = 6, .cast = CastKind::Timed,
     .cell = {0, 1},
     .icon = {"img_magscene_zhudong_kuangnu_open.png", "game_hero_zhuangtai_shuoming_kuangnu"},
     .figures = [](int level) -> TextValues { return {berserkExtraSwords(level)}; }},
    {.id = HERO_ZHUDONG_CANYING, .cooldownRounds = 4, .cast = CastKind::Dodge,
     .cell = {3, 1},
     .icon = {"img_magscene_zhudong_canying_open.png", "game_hero_zhuangtai_shuoming_canying"},
     .figures = [](int) -> TextValues { return {}; }, .maxLevel = 1},
    {.id = HERO_ZHUDONG_XINYANGZHIDUN, .cooldownRounds = 5, .cast = CastKind::Direct,
     .cell = {1, 2}, .icon = {},
     .figures = [](int level) -> TextValues { return {faithShieldFactor(level)}; }},
    {.id = HERO_ZHUDONG_JIEZHOU, .cooldownRounds = 1, .cast = CastKind::Direct,
     .cell = {0, 2}, .icon = {},
     .figures = [](int level) -> TextValues { return {percent(curseBreakerFactor(level))}; }},
    {.id = HERO_ZHUDONG_BAONU, .cooldownRounds = 6, .cast = CastKind::Timed,
     .cell = {2, 2},
     .icon = {"img_magscene_zhudong_baonu_open.png", "game_hero_zhuangtai_shuoming_baonu"},
     .figures = [](int level) -> TextValues { return {percent(rageCritical(level))}; }},
    {.id = HERO_ZHUDONG_ZHANSHEN, .cooldownRounds = 5, .cast = CastKind::Timed,
     .cell = {1, 3},
     .icon = {"img_magscene_zhudong_zhanshen_open.png", "game_hero_zhuangtai_shuoming_zhanshen"},
     .figures = [](int level) -> TextValues { return {percent(warGodFactor(level) - 1)}; }},
    {.id = HERO_ZHUDONG_POFUCHENZHOU, .cooldownRounds = 5, .cast = CastKind::Direct,
     .cell = {2, 3}, .icon = {},
     .figures = [](int level) -> TextValues { return {percent(lastStandFactor(level))}; }},
}};

const std::array<PassiveMagic, kPassiveMagicCount> kPassiveMagics = {{
    {.id = HERO_BEIDONG_BAOJI, .cell = {1, 0},
     .figures = [](int level) -> TextValues { return {percent(keenEyeCritical(level))}; }},
    {.id = HERO_BEIDONG_HUJIA, .cell = {2, 0}, .figures = statShare},
    {.id = HERO_BEIDONG_BLOOD, .cell = {2, 1}, .figures = statShare},
    {.id = HERO_BEIDONG_LAN, .cell = {1, 1}, .figures = statShare},
    {.id = HERO_BEIDONG_XUNJIE, .cell = {0, 1},
     .figures = [](int level) -> TextValues { return {percent(swiftnessShare(level))}; }},
    {.id = HERO_BEIDONG_GUARD, .cell = {3, 1},
     .figures = [](int level) -> TextValues { return {percent(guardShare(level))}; }},
    {.id = HERO_BEIDONG_FURY, .cell = {1, 2},
     .figures = [](int level) -> TextValues { return {percent(furyCritical(level))}; }},
    {.id = HERO_BEIDONG_BOOST, .cell = {0, 2}, .figures = statShare},
    {.id = HERO_BEIDONG_QIANNENG, .cell = {2, 2},
     .figures = [](int level) -> TextValues { return {pierceChance(level)}; }},
    {.id = HERO_BEIDONG_REGEN, .cell = {1, 3},
     .figures = [](int level) -> TextValues {
         return {regenerationChance(level), regenerationHealPercent(level)};
     }},
    {.id = HERO_BEIDONG_STUN, .cell = {2, 3},
     .figures = [](int level) -> TextValues { return {linkStunChance(level)}; }},
}};
// clang-format on

const ActiveMagic& activeMagic(int magic) {
    return kActiveMagics.at(magic);
}

const PassiveMagic& passiveMagic(int magic) {
    return kPassiveMagics.at(magic);
}

TreeCell treeCell(MAGIC_KIND kind, int magic) {
    return kind == ZHUDONG_SCENE ? activeMagic(magic).cell : passiveMagic(magic).cell;
}
