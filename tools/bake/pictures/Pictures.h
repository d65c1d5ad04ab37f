/// The pictures drawn in content/pictures, with their languages and derived looks.
#pragma once

#include "tools/bake/core/Plan.h"

namespace bake {

void planPictures(Plan& plan);

}  // namespace bake
