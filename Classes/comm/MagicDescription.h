/// What a magic is called and what it does at a level, in the player's language.
#pragma once

#include <string>

#include "Classes/comm/GameIds.h"
#include "Classes/comm/TextFormat.h"

struct MagicDescription {
    std::string title;
    std::string effect;
};

/// A text that is missing, or lacks one of its two parts, gives a fault and leaves that part empty.
MagicDescription describeMagic(MAGIC_KIND kind, int magic, int level);

/// The numbers that fill the description's format: the battle's own figures, in whole percent
/// where the text speaks of a percentage.
TextValues shownFigures(MAGIC_KIND kind, int magic, int level);
