/// The casting of each active magic, as its row in kActiveMagics draws it, with the shield that is
/// thrown and the blasts that rain down, and the aura that it leaves around the hero.
#pragma once

#include "Classes/comm/GameIds.h"

class GameScene;

namespace magicEffects {

/// Shows a cast, in place of any earlier aura. Returns how long the cast takes: for most magics
/// that is `poseSeconds`, the length of the hero's own animation.
float show(GameScene& battle, HERO_ZHUDONG magic, float poseSeconds);

void removeAura(GameScene& battle);

}  // namespace magicEffects
