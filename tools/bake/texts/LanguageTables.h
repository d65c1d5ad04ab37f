/// The texts of content/texts as one property list a language.
#pragma once

#include "tools/bake/core/Plan.h"

namespace bake {

void planLanguageTables(Plan& plan);

}  // namespace bake
