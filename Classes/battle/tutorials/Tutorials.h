/// The five battle tutorials, and which of them a fight teaches.
#pragma once

#include <memory>

#include "Classes/battle/tutorials/BattleTutorial.h"

class GameScene;

namespace tutorials {

/// Stores the flag of the tutorial that belongs to an entry, while that entry has not been won.
void armFor(int area, int entry);

/// The earliest tutorial whose flag is set, or null. The battle must have its hero.
std::unique_ptr<BattleTutorial> choose(GameScene& battle);

/// Linking swords, blood and shields.
std::unique_ptr<BattleTutorial> firstFight(GameScene& battle);
/// Long links, mana and the first magic.
std::unique_ptr<BattleTutorial> mana(GameScene& battle);
std::unique_ptr<BattleTutorial> items(GameScene& battle);
/// The monster's magic tiles, and how to defuse them.
std::unique_ptr<BattleTutorial> defusing(GameScene& battle);
/// Null, with its flag cleared, for a hero who could not cast the magic that it teaches.
std::unique_ptr<BattleTutorial> berserk(GameScene& battle);

}  // namespace tutorials
