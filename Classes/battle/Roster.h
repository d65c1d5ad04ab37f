/// The twenty monsters: their files, their places on the stage, and how each of them strikes.
#pragma once

#include <string>

#include "Classes/battle/rules/FightSetup.h"
#include "Classes/comm/FrameEffect.h"

/// A monster's id, 5 to 24.
constexpr int monsterId(int group, int member) {
    return group * kGroupSize + member;
}

/// What a monster's blow looks like on the hero.
struct BlowLook {
    FrameEffect effect;
    const char* projectile = nullptr;  ///< only of a monster that strikes with magic
};

struct Placement {
    engine::Vec2 position;
    float imageScale = 1;
};

namespace roster {

/// By id: a group's five files (`bossNameArray`) are those of its five ids.
std::string skeletonFile(int id);
std::string sheetFile(int id);
/// Empty when the sheet names its own texture.
std::string sheetTextureFile(int id);
/// The monster's blow on the hero (`bossAttackAnimation`), chosen by its id (`iBossId`); a blow
/// of magic (`bMagicHit`) has a projectile.
const BlowLook& blowLook(int id);
/// A missing row gives a fault, and a place in the middle of the monster's half of the stage.
Placement placement(int id);

}  // namespace roster
