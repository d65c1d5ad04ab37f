/// The bitmap fonts of content/fonts.txt, as BMFont text files with a PNG each.
#pragma once

#include "tools/bake/core/Plan.h"

namespace bake {

void planFonts(Plan& plan);

}  // namespace bake
