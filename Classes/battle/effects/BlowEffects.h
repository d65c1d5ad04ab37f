/// What the blows of both fighters look like. Every effect removes itself.
#pragma once

#include "Classes/battle/Roster.h"

/// `hero` and `monster` are where the two stand; `swing` is the length of the hero's animation.
namespace blowEffects {

void plainSlash(engine::Node& battle, engine::Vec2 hero, float swing);
void searingSlash(engine::Node& battle, engine::Vec2 hero, engine::Vec2 monster, float swing);
/// Five slashes that grow as they run toward the monster.
void shockWave(engine::Node& battle, engine::Vec2 hero);
void berserkStrike(engine::Node& battle, engine::Vec2 hero, engine::Vec2 monster);

/// The flash of the hero's strike over the monster (`heroHitAnimation`).
void blowOnMonster(engine::Node& battle, engine::Vec2 monster);
void blowOnHero(engine::Node& battle, const BlowLook& look, engine::Vec2 hero,
                engine::Vec2 monster);

}  // namespace blowEffects
