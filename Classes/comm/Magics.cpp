/*
 * Holds the fixed data of the magics: how an active one is cast and animated, where each stands in
 * the skill tree, and which figures its description shows. The sprite lists come first, because
 * the rows of the active table refer to them. The figures are small functions of the level that
 * call the combat rules, so the descriptions follow any change in those rules. Other code reaches
 * a row by its id through the lookups at the end, while JiNeng walks the active table directly for
 * the cooldowns.
 */
#include "Classes/comm/Magics.h"

#include <cmath>

#include "Classes/battle/BattleIds.h"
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

constexpr int kBack = depth::kBehindHero;
constexpr int kFront = depth::kBeforeHero;

// clang-format off
constexpr CastSprite kBlessing[] = {
    {.offset = {-15, 20}, .z = kBack, .tag = TAG_EFFECT_BACK,
     .opening = {{"anim_hero_zhufu_hou_%d.png", 0, 7, 7.0f / 60}},
     .loop = {{"anim_hero_zhufu_hou_%d.png", 6, 13, 0.125f}}},
    {.offset = {-15, 20}, .z = kFront, .tag = TAG_EFFECT_FRONT,
     .loop = {{"anim_hero_zhufu_qian_%d.png", 0, 13, 0.1f}}},
};

// The back and front halves share one offset, frame range and frame time, so that they stay in
// step around the hero. Ten frames of 0.1 make a turn of one second.
constexpr CastSprite kBloodthirst[] = {
    {.offset = {-30, 20}, .z = kBack, .tag = TAG_EFFECT_BACK,
     .loop = {{"anim_hero_shixue_hou_%d.png", 0, 9, 0.1f}}},
    {.offset = {-30, 20}, .z = kFront, .tag = TAG_EFFECT_FRONT,
     .loop = {{"anim_hero_shixue_qian_%d.png", 0, 9, 0.1f}}},
};

// The small flame's pictures are one numbered strip cut in two: frames 0 to 2 light it once, and 3
// to 8 repeat. The ranges must stay adjacent, or the flame jumps as it passes from one to the
// other.
constexpr FrameEffect kSmallFlameLit{"anim_hero_kuangnu_huo_xiao_%d.png", 0, 2, 0.1f};
constexpr FrameEffect kSmallFlame{"anim_hero_kuangnu_huo_xiao_%d.png", 3, 8, 1.0f / 6};

/// One of the berserker's small (xiao) flames.
constexpr CastSprite kuangnuXiao(float wait, engine::Vec2 offset, int layerTag) {
    // The z follows from the layer: 1 in the front effect layer, 0 in the back one. The four
    // flames below pass waits of 0, 0.3, 0.6 and 0.9, which staggers their start.
    return {.offset = offset,
            .z = layerTag == TAG_EFFECT_FRONT ? 1 : 0,
            .opening = kSmallFlameLit,
            .loop = kSmallFlame,
            .wait = wait,
            .layerTag = layerTag};
}

/// The berserker's sprites are held by the two effect layers, which are the aura.
constexpr CastSprite kBerserk[] = {
    kuangnuXiao(0, {60, -50}, TAG_EFFECT_FRONT),
    kuangnuXiao(0.3f, {-10, -60}, TAG_EFFECT_FRONT),
    kuangnuXiao(0.6f, {-60, -40}, TAG_EFFECT_FRONT),
    kuangnuXiao(0.9f, {20, -20}, TAG_EFFECT_BACK),
    {.offset = {-10, 40}, .z = kBack,
     .opening = {{"anim_hero_kuangnu_%d.png", 0, 2, 0.1f}},
     .loop = {{"anim_hero_kuangnu_%d.png", 3, 7, 2.0f / 15}}, .layerTag = TAG_EFFECT_BACK},
    {.offset = {-10, 40}, .z = kBack,
     .opening = {{"anim_hero_kuangnu_huo_%d.png", 0, 4, 0.1f}}, .layerTag = TAG_EFFECT_BACK},
};

// Plays once and has no loop. The frame time is the whole length divided by the number of frames:
// 0 to 6 is seven frames in 0.8 seconds. If the range changes, the divisor has to change with it.
constexpr CastSprite kFaithShield[] = {
    {.offset = {0, 20}, .z = kBack, .tag = TAG_EFFECT_BACK,
     .opening = {{"anim_hero_xinyangzhidun_appear_%d.png", 0, 6, 0.8f / 7}}},
};

// Both halves run sixteen frames in 1.3 seconds, so they begin and end together. The front one
// takes the depth of the hit flash instead of kFront.
constexpr CastSprite kCurseBreaker[] = {
    {.offset = {0, -20}, .z = depth::kHitFlash, .tag = TAG_EFFECT_FRONT,
     .opening = {{"anim_hero_jiezhou_qian_%d.png", 0, 15, 1.3f / 16}}},
    {.offset = {0, -20}, .z = kBack, .tag = TAG_EFFECT_BACK,
     .opening = {{"anim_hero_jiezhou_hou_%d.png", 0, 15, 1.3f / 16}}},
};

// A loop with no opening, six frames in 0.8 seconds, drawn only behind the hero.
constexpr CastSprite kRage[] = {
    {.offset = {-90, 40}, .z = kBack, .tag = TAG_EFFECT_BACK,
     .loop = {{"anim_hero_baonu_%d.png", 0, 5, 0.8f / 6}}},
};

// The two looping sprites carry the effect tags; the two that only play an opening have none. The
// last two use one strip, frames 0 to 6 and then 7 to 11, at the same offset, so moving one
// without the other would break the picture apart.
constexpr CastSprite kWarGod[] = {
    {.offset = {-20, 20}, .z = kBack, .tag = TAG_EFFECT_BACK,
     .loop = {{"anim_hero_zhanshen_%d.png", 0, 10, 1.3f / 11}}},
    {.offset = {0, 0}, .z = kFront,
     .opening = {{"anim_hero_zhanshen_guang_%d.png", 0, 7, 0.125f}}, .linger = 1},
    {.offset = {-15, 30}, .z = kFront,
     .opening = {{"anim_hero_zhanshen_zhao_%d.png", 0, 6, 1.0f / 7}}},
    {.offset = {-15, 30}, .z = kFront, .tag = TAG_EFFECT_FRONT,
     .loop = {{"anim_hero_zhanshen_zhao_%d.png", 7, 11, 0.14f}}},
};

// Nine frames fill one second, less than the 2.6 that this magic's row gives as `castSeconds`.
constexpr CastSprite kLastStand[] = {
    {.offset = {-15, 100}, .z = depth::kTopmost,
     .opening = {{"anim_hero_pofuchenzhou_%d.png", 0, 8, 1.0f / 9}}},
};
// clang-format on

}  // namespace

// clang-format off
constinit const std::array<ActiveMagic, kActiveMagicCount> kActiveMagics = {{
    {.id = HERO_ZHUDONG_ZHIREZHIJIAN, .cooldownRounds = 1, .cast = CastKind::Strike,
     .cell = {1, 0}, .icon = {},
     .figures = [](int level) -> TextValues {
         // The factor is rounded to a percentage, but the bonus is cut to a whole number: 12.9
         // would show as 12.
         return {percent(searingFactor(level)), static_cast<int>(searingBonus(level))};
     }},
    {.id = HERO_ZHUDONG_ZHENJI, .cooldownRounds = 5, .cast = CastKind::Strike,
     .cell = {2, 0}, .icon = {},
     .figures = [](int level) -> TextValues {
         // The stun chance does not go through percent, so the combat rule has to return it in the
         // unit that the text shows. The same holds for the other chances in these tables.
         return {percent(shockFactor(level)), shockStunChance(level)};
     }},
    {.id = HERO_ZHUDONG_ZHUFU, .cooldownRounds = 6, .cast = CastKind::Timed,
     .cell = {2, 1},
     .icon = {"img_magscene_zhudong_zhufu_open.png", "game_hero_zhuangtai_shuoming_zhufu"},
     .figures = [](int level) -> TextValues { return {percent(blessingFactor(level))}; },
     .animation = kBlessing, .effectSheet = "anim_hero_zhufu.plist"},
    {.id = HERO_ZHUDONG_SHIXUE, .cooldownRounds = 6, .cast = CastKind::Timed,
     .cell = {1, 1},
     .icon = {"img_magscene_zhudong_shixue_open.png", "game_hero_zhuangtai_shuoming_shixue"},
     .figures = [](int level) -> TextValues { return {percent(bloodthirstShare(level))}; },
     .animation = kBloodthirst, .effectSheet = "anim_hero_shixue.plist"},
    {.id = HERO_ZHUDONG_KUANGNU, .cooldownRounds = 6, .cast = CastKind::Timed,
     .cell = {0, 1},
     .icon = {"img_magscene_zhudong_kuangnu_open.png", "game_hero_zhuangtai_shuoming_kuangnu"},
     .figures = [](int level) -> TextValues { return {berserkExtraSwords(level)}; },
     .animation = kBerserk, .effectSheet = "anim_hero_kuangnu.plist"},
    {.id = HERO_ZHUDONG_CANYING, .cooldownRounds = 4, .cast = CastKind::Dodge,
     .cell = {3, 1},
     .icon = {"img_magscene_zhudong_canying_open.png", "game_hero_zhuangtai_shuoming_canying"},
     .figures = [](int) -> TextValues { return {}; }, .maxLevel = 1},
    {.id = HERO_ZHUDONG_XINYANGZHIDUN, .cooldownRounds = 5, .cast = CastKind::Direct,
     .cell = {1, 2}, .icon = {},
     .figures = [](int level) -> TextValues { return {faithShieldFactor(level)}; },
     .animation = kFaithShield, .effectSheet = "anim_hero_xinyangzhidun.plist",
     .castSeconds = 1.5f},
    {.id = HERO_ZHUDONG_JIEZHOU, .cooldownRounds = 1, .cast = CastKind::Direct,
     .cell = {0, 2}, .icon = {},
     .figures = [](int level) -> TextValues { return {percent(curseBreakerFactor(level))}; },
     .animation = kCurseBreaker, .effectSheet = "anim_hero_jiezhou.plist"},
    {.id = HERO_ZHUDONG_BAONU, .cooldownRounds = 6, .cast = CastKind::Timed,
     .cell = {2, 2},
     .icon = {"img_magscene_zhudong_baonu_open.png", "game_hero_zhuangtai_shuoming_baonu"},
     .figures = [](int level) -> TextValues { return {percent(rageCritical(level))}; },
     .animation = kRage, .effectSheet = "anim_hero_baonu.plist"},
    {.id = HERO_ZHUDONG_ZHANSHEN, .cooldownRounds = 5, .cast = CastKind::Timed,
     .cell = {1, 3},
     .icon = {"img_magscene_zhudong_zhanshen_open.png", "game_hero_zhuangtai_shuoming_zhanshen"},
     .figures = [](int level) -> TextValues { return {percent(warGodFactor(level) - 1)}; },
     .animation = kWarGod, .effectSheet = "anim_hero_zhanshen.plist"},
    {.id = HERO_ZHUDONG_POFUCHENZHOU, .cooldownRounds = 5, .cast = CastKind::Direct,
     .cell = {2, 3}, .icon = {},
     .figures = [](int level) -> TextValues { return {percent(lastStandFactor(level))}; },
     .animation = kLastStand, .effectSheet = "anim_hero_pofuchenzhou.plist",
     .castSeconds = 2.6f},
}};

// passiveMagic indexes this table by id, so each row must stand at the position equal to its id.
// `constinit` has the table ready before any code runs, so other static objects may read it while
// they are being built.
constinit const std::array<PassiveMagic, kPassiveMagicCount> kPassiveMagics = {{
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
         // Both figures are handed over as they come from the rules, the chance first and the
         // healing second; swapping them would swap the numbers in the description.
         return {regenerationChance(level), regenerationHealPercent(level)};
     }},
    {.id = HERO_BEIDONG_STUN, .cell = {2, 3},
     .figures = [](int level) -> TextValues { return {linkStunChance(level)}; }},
}};
// clang-format on

const ActiveMagic& activeMagic(int magic) {
    // The id is used as the position, without a search, so a row inserted out of order would
    // answer for the wrong magic. An id past the end throws, and so does a negative one such as
    // SLOT_EMPTY would be if it were below 0, since it turns into a huge index.
    return kActiveMagics.at(magic);
}

const PassiveMagic& passiveMagic(int magic) {
    return kPassiveMagics.at(magic);
}

// The kind is needed because the same number names a different magic in each table. At present
// both tables list the same eleven cells in the same order, from {1, 0} to {2, 3}, so the two
// trees have one shape.
TreeCell treeCell(MAGIC_KIND kind, int magic) {
    return kind == ZHUDONG_SCENE ? activeMagic(magic).cell : passiveMagic(magic).cell;
}
