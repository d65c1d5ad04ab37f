/// What a magic is called and what it does at a level, in the player's language.
#pragma once

#include <string>

#include "Classes/comm/GameIds.h"

struct MagicDescription {
    std::string title;
    std::string effect;
};

/// A text that is missing, or lacks one of its two parts, gives a fault and leaves that part empty.
MagicDescription describeMagic(MAGIC_KIND kind, int magic, int level);
