/*
 * Draws the blows as short frame animations added to the battle node, placed by offsets from where
 * the fighters stand. The hero's slashes start part of the way through his swing, so that they
 * meet the moving weapon. Nothing is kept between calls.
 */
#include "Classes/battle/effects/BlowEffects.h"

#include "Classes/battle/BattleIds.h"
#include "Classes/comm/Widgets.h"

using namespace engine;

namespace blowEffects {
namespace {

constexpr FrameEffect kSearingSlash{"anim_hero_dao_zhirezhijian_%d.png", 0, 11, 0.075f};
constexpr FrameEffect kShockSlash{"anim_hero_dao_zhenji_%d.png", 0, 8, 1.0f / 9};
constexpr FrameEffect kBerserkStrike{"anim_hero_kuangnu_hit_%d.png", 0, 6, 1.0f / 7};
constexpr FrameEffect kMonsterFlash{"hero_hit_anim_%d.png", 0, 10, 1.0f / 22};
constexpr int kShockSlashes = 5;
constexpr float kProjectileSeconds = 0.2f;

}  // namespace

void plainSlash(Node& battle, Vec2 hero, float swing) {
    // A swing of 0.9 seconds shows the slash after 0.3, and gives the effect a frame time of 0.1.
    const FrameEffect slash{"anim_hero_dao_putong_%d.png", 0, 2, swing / 9};
    slash.playAfter(swing / 3, battle, hero + Vec2{30, 50}, depth::kBlows);
}

void searingSlash(Node& battle, Vec2 hero, Vec2 monster, float swing) {
    kSearingSlash.playAfter(swing / 2, battle, {monster.x - 60, hero.y + 40}, depth::kBlows);
}

void shockWave(Node& battle, Vec2 hero) {
    for (int slash = 0; slash < kShockSlashes; ++slash) {
        const auto k = static_cast<float>(slash);
        // The steps to the right widen while the climb is even: slash 0 lies at (40, -22) from the
        // hero, slash 1 at (85, -4.75) and slash 4 at (340, 47).
        const Vec2 at = hero + Vec2{40 + 35 * k + 10 * k * k, 17.25f * k - 22};
        kShockSlash.playAfter(1.0f / 15 + 7 * k / 45, battle, at, depth::kBlows)
            ->setScale(0.6f + 0.1f * k);
    }
}

void berserkStrike(Node& battle, Vec2 hero, Vec2 monster) {
    kBerserkStrike.play(battle, {monster.x - 100, hero.y}, depth::kFlights);
}

void blowOnMonster(Node& battle, Vec2 monster) {
    kMonsterFlash.play(battle, monster, depth::kHitFlash);
}

void blowOnHero(Node& battle, const BlowLook& look, Vec2 hero, Vec2 monster) {
    // One wait times everything: the projectile's flight, the impact and the look's own effect.
    // Both effects thus start as it lands after 0.2 seconds, or at once when there is no
    // projectile.
    const float wait = look.projectile ? kProjectileSeconds : 0;
    if (look.projectile) {
        addSprite(battle, look.projectile, monster, depth::kBlows)
            ->run(sequence(moveTo(wait, hero), removeSelf()));
    }
    const FrameEffect impact{"hero_hitted_%d.png", 0, 4, look.projectile ? 0.06f : 0.1f};
    impact.playAfter(wait, battle, hero, depth::kBlows);
    look.effect.playAfter(wait, battle, hero, depth::kBlows)->setFrame("hero_hitted_3.png");
}

}  // namespace blowEffects
