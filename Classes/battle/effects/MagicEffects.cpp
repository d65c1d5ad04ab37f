#include "Classes/battle/effects/MagicEffects.h"

#include <fmt/core.h>

#include "Classes/battle/GameScene.h"
#include "Classes/comm/FrameEffect.h"
#include "Classes/comm/Widgets.h"
#include "engine/Assets.h"
#include "engine/core/Random.h"

using namespace engine;

namespace magicEffects {
namespace {

/// One sprite of a cast. It waits, plays its opening, and then either loops or lingers and goes.
struct Piece {
    HERO_ZHUDONG magic;
    Vec2 offset;  ///< from the hero
    int z;
    int tag = Node::kNoTag;
    std::optional<FrameEffect> opening{};
    std::optional<FrameEffect> loop{};
    float wait = 0;
    float linger = 0;
    int layerTag = Node::kNoTag;  ///< of the effect layer that holds it, if not the battle itself
};

constexpr int kBack = depth::kBehindHero;
constexpr int kFront = depth::kBeforeHero;

constexpr FrameEffect kSmallFlameLit{"anim_hero_kuangnu_huo_xiao_%d.png", 0, 2, 0.1f};
constexpr FrameEffect kSmallFlame{"anim_hero_kuangnu_huo_xiao_%d.png", 3, 8, 1.0f / 6};

/// One of the berserker's small (xiao) flames.
constexpr Piece kuangnuXiao(float wait, Vec2 offset, int layerTag) {
    return {.magic = HERO_ZHUDONG_KUANGNU,
            .offset = offset,
            .z = layerTag == TAG_EFFECT_FRONT ? 1 : 0,
            .opening = kSmallFlameLit,
            .loop = kSmallFlame,
            .wait = wait,
            .layerTag = layerTag};
}

// clang-format off
constexpr Piece kPieces[] = {
    {.magic = HERO_ZHUDONG_ZHUFU, .offset = {-15, 20}, .z = kBack, .tag = TAG_EFFECT_BACK,
     .opening = {{"anim_hero_zhufu_hou_%d.png", 0, 7, 7.0f / 60}},
     .loop = {{"anim_hero_zhufu_hou_%d.png", 6, 13, 0.125f}}},
    {.magic = HERO_ZHUDONG_ZHUFU, .offset = {-15, 20}, .z = kFront, .tag = TAG_EFFECT_FRONT,
     .loop = {{"anim_hero_zhufu_qian_%d.png", 0, 13, 0.1f}}},

    {.magic = HERO_ZHUDONG_SHIXUE, .offset = {-30, 20}, .z = kBack, .tag = TAG_EFFECT_BACK,
     .loop = {{"anim_hero_shixue_hou_%d.png", 0, 9, 0.1f}}},
    {.magic = HERO_ZHUDONG_SHIXUE, .offset = {-30, 20}, .z = kFront, .tag = TAG_EFFECT_FRONT,
     .loop = {{"anim_hero_shixue_qian_%d.png", 0, 9, 0.1f}}},

    kuangnuXiao(0, {60, -50}, TAG_EFFECT_FRONT),
    kuangnuXiao(0.3f, {-10, -60}, TAG_EFFECT_FRONT),
    kuangnuXiao(0.6f, {-60, -40}, TAG_EFFECT_FRONT),
    kuangnuXiao(0.9f, {20, -20}, TAG_EFFECT_BACK),
    {.magic = HERO_ZHUDONG_KUANGNU, .offset = {-10, 40}, .z = kBack,
     .opening = {{"anim_hero_kuangnu_%d.png", 0, 2, 0.1f}},
     .loop = {{"anim_hero_kuangnu_%d.png", 3, 7, 2.0f / 15}}, .layerTag = TAG_EFFECT_BACK},
    {.magic = HERO_ZHUDONG_KUANGNU, .offset = {-10, 40}, .z = kBack,
     .opening = {{"anim_hero_kuangnu_huo_%d.png", 0, 4, 0.1f}}, .layerTag = TAG_EFFECT_BACK},

    {.magic = HERO_ZHUDONG_XINYANGZHIDUN, .offset = {0, 20}, .z = kBack, .tag = TAG_EFFECT_BACK,
     .opening = {{"anim_hero_xinyangzhidun_appear_%d.png", 0, 6, 0.8f / 7}}},

    {.magic = HERO_ZHUDONG_JIEZHOU, .offset = {0, -20}, .z = depth::kHitFlash,
     .tag = TAG_EFFECT_FRONT, .opening = {{"anim_hero_jiezhou_qian_%d.png", 0, 15, 1.3f / 16}}},
    {.magic = HERO_ZHUDONG_JIEZHOU, .offset = {0, -20}, .z = kBack, .tag = TAG_EFFECT_BACK,
     .opening = {{"anim_hero_jiezhou_hou_%d.png", 0, 15, 1.3f / 16}}},

    {.magic = HERO_ZHUDONG_BAONU, .offset = {-90, 40}, .z = kBack, .tag = TAG_EFFECT_BACK,
     .loop = {{"anim_hero_baonu_%d.png", 0, 5, 0.8f / 6}}},

    {.magic = HERO_ZHUDONG_ZHANSHEN, .offset = {-20, 20}, .z = kBack, .tag = TAG_EFFECT_BACK,
     .loop = {{"anim_hero_zhanshen_%d.png", 0, 10, 1.3f / 11}}},
    {.magic = HERO_ZHUDONG_ZHANSHEN, .offset = {0, 0}, .z = kFront,
     .opening = {{"anim_hero_zhanshen_guang_%d.png", 0, 7, 0.125f}}, .linger = 1},
    {.magic = HERO_ZHUDONG_ZHANSHEN, .offset = {-15, 30}, .z = kFront,
     .opening = {{"anim_hero_zhanshen_zhao_%d.png", 0, 6, 1.0f / 7}}},
    {.magic = HERO_ZHUDONG_ZHANSHEN, .offset = {-15, 30}, .z = kFront, .tag = TAG_EFFECT_FRONT,
     .loop = {{"anim_hero_zhanshen_zhao_%d.png", 7, 11, 0.14f}}},

    {.magic = HERO_ZHUDONG_POFUCHENZHOU, .offset = {-15, 100}, .z = depth::kTopmost,
     .opening = {{"anim_hero_pofuchenzhou_%d.png", 0, 8, 1.0f / 9}}},
};
// clang-format on

constexpr FrameEffect kShieldShatters{"anim_hero_xinyangzhidun_disappear_%d.png", 0, 3, 0.1f};
constexpr float kShieldThrownAt = 0.8f;
constexpr float kShieldCastSeconds = 1.5f;

constexpr int kBlasts = 5;
constexpr float kBlastSeconds = 0.5f;
constexpr float kBlastsHitAt = 2.2f;
constexpr float kLastStandCastSeconds = 2.6f;

void addPiece(GameScene& battle, const Piece& piece) {
    std::vector<Action> life = listOf(delay(piece.wait));
    if (piece.opening) {
        life.push_back(piece.opening->animation());
    }
    life.push_back(piece.loop ? forever(piece.loop->animation())
                              : sequence(delay(piece.linger), removeSelf()));
    Node& parent = piece.layerTag == Node::kNoTag ? battle : *battle.child(piece.layerTag);
    addSprite(parent, kEffectPlaceholder, battle.hero().position() + piece.offset, piece.z,
              piece.tag)
        ->run(sequence(std::move(life)));
}

/// The shield of faith leaves the hero's hand, and is seen for an instant in mid-flight.
void xingyangzhidunBack1(GameScene& battle, float y) {
    battle.hero().animHeroNormal();
    addSprite(battle, "anim_hero_xinyangzhidun_.png", {windowCentre().x - 30, y}, kFront)
        ->run(sequence(delay(0.05f), removeSelf()));
}

void throwShield(GameScene& battle) {
    const float y = battle.hero().position().y + 20;
    kShieldShatters.playAfter(kShieldThrownAt, battle, {battle.boss().position().x, y}, kFront);
    battle.whileBothStand(kShieldThrownAt, [&battle, y] {
        xingyangzhidunBack1(battle, y);
        battle.boss().bossHittedAnim();
    });
}

/// The last stand's blasts come down around the monster, one after the other.
void rainBlasts(GameScene& battle) {
    const Vec2 corner{battle.boss().position().x - 100, battle.hero().position().y + 180};
    for (int blast = 0; blast < kBlasts; ++blast) {
        const Vec2 at = corner + Vec2{engine::random(100), engine::random(50)};
        const Frame picture =
            assets().frame(fmt::format("anim_hero_pofuchenzhou_zha_{}.png", blast));
        addSprite(battle, kEffectPlaceholder, at, depth::kTopmost)
            ->run(sequence(delay(1 + 0.3f * static_cast<float>(blast)),
                           animate({picture}, kBlastSeconds), removeSelf()));
    }
    battle.whileBothStand(kBlastsHitAt, [&battle] { battle.boss().bossHittedAnim(); });
}

}  // namespace

float show(GameScene& battle, HERO_ZHUDONG magic, float poseSeconds) {
    if (std::ranges::count(kPieces, magic, &Piece::magic) > 0) {
        removeAura(battle);
    }
    if (magic == HERO_ZHUDONG_KUANGNU) {
        battle.add(make<Layer>(), depth::kLandscape, TAG_EFFECT_BACK);
        battle.add(make<Layer>(), depth::kFlights, TAG_EFFECT_FRONT);
    } else if (magic == HERO_ZHUDONG_POFUCHENZHOU) {
        battle.add(make<ColourLayer>(kBlack, 127), depth::kTopmost, TAG_EFFECT_FRONT);
    }
    for (const Piece& piece : kPieces) {
        if (piece.magic == magic) {
            addPiece(battle, piece);
        }
    }
    switch (magic) {
        case HERO_ZHUDONG_XINYANGZHIDUN: throwShield(battle); return kShieldCastSeconds;
        case HERO_ZHUDONG_POFUCHENZHOU: rainBlasts(battle); return kLastStandCastSeconds;
        default: return poseSeconds;
    }
}

void removeAura(GameScene& battle) {
    battle.removeChild(TAG_EFFECT_BACK);
    battle.removeChild(TAG_EFFECT_FRONT);
}

}  // namespace magicEffects
