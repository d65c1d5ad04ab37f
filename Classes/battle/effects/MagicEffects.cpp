/*
 * Builds a cast from the pieces in the magic's table row, and adds by hand what the table does not
 * hold: layers, the thrown shield and the blasts. show clears the old aura, adds the layers, then
 * the pieces, and last the extras; the pieces look their layers up by tag, so that order matters.
 * What outlives the cast hangs under TAG_EFFECT_BACK or TAG_EFFECT_FRONT until removeAura or a
 * later cast takes it away.
 */
#include "Classes/battle/effects/MagicEffects.h"

#include <fmt/core.h>

#include "Classes/battle/GameScene.h"
#include "Classes/comm/FrameEffect.h"
#include "Classes/comm/Magics.h"
#include "Classes/comm/Widgets.h"
#include "engine/Assets.h"
#include "engine/core/Random.h"

using namespace engine;

namespace magicEffects {
namespace {

constexpr int kFront = depth::kBeforeHero;

constexpr FrameEffect kShieldShatters{"anim_hero_xinyangzhidun_disappear_%d.png", 0, 3, 0.1f};
constexpr float kShieldThrownAt = 0.8f;

constexpr int kBlasts = 5;
constexpr float kBlastSeconds = 0.5f;
constexpr float kBlastsHitAt = 2.2f;

void addPiece(GameScene& battle, const CastSprite& piece) {
    // A piece's life is a wait, an opening if it has one, and then either an endless loop or a
    // rest before it removes itself. A looping piece has no end of its own, and lasts until it or
    // its parent is removed.
    std::vector<Action> life = listOf(delay(piece.wait));
    if (piece.opening) {
        life.push_back(piece.opening->animation());
    }
    life.push_back(piece.loop ? forever(piece.loop->animation())
                              : sequence(delay(piece.linger), removeSelf()));
    // The child is used unchecked, so a piece that names a layer needs that layer on the stage
    // already.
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
    // The height is copied into the callback, because the local would be gone if it ran after this
    // function returned.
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
        // The blasts start at 1, 1.3, 1.6, 1.9 and 2.2 seconds, and each shows its one picture for
        // half a second. The monster flinches at 2.2, as the fifth appears.
        addSprite(battle, kEffectPlaceholder, at, depth::kTopmost)
            ->run(sequence(delay(1 + 0.3f * static_cast<float>(blast)),
                           animate({picture}, kBlastSeconds), removeSelf()));
    }
    battle.whileBothStand(kBlastsHitAt, [&battle] { battle.boss().bossHittedAnim(); });
}

}  // namespace

float show(GameScene& battle, HERO_ZHUDONG magic, float poseSeconds) {
    const ActiveMagic& row = activeMagic(magic);
    // A magic without pieces in its row leaves the earlier aura in place.
    if (!row.animation.empty()) {
        removeAura(battle);
    }
    if (magic == HERO_ZHUDONG_KUANGNU) {
        battle.add(make<Layer>(), depth::kLandscape, TAG_EFFECT_BACK);
        battle.add(make<Layer>(), depth::kFlights, TAG_EFFECT_FRONT);
    } else if (magic == HERO_ZHUDONG_POFUCHENZHOU) {
        // The darkening has no timer: it stays until its tag is removed.
        battle.add(make<ColourLayer>(kBlack, 127), depth::kTopmost, TAG_EFFECT_FRONT);
    }
    for (const CastSprite& piece : row.animation) {
        addPiece(battle, piece);
    }
    if (magic == HERO_ZHUDONG_XINYANGZHIDUN) {
        throwShield(battle);
    } else if (magic == HERO_ZHUDONG_POFUCHENZHOU) {
        rainBlasts(battle);
    }
    return row.castSeconds.value_or(poseSeconds);
}

void removeAura(GameScene& battle) {
    battle.removeChild(TAG_EFFECT_BACK);
    battle.removeChild(TAG_EFFECT_FRONT);
}

}  // namespace magicEffects
