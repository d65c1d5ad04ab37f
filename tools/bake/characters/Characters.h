/// Bakes content/characters: skeletons, their sheets, portraits and the monsters' places.
#pragma once

#include "tools/bake/core/Plan.h"

namespace bake {

void planCharacters(Plan& plan);

}  // namespace bake
