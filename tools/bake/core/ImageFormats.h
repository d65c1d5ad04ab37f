/// The two texture file formats. Both hold straight alpha, top row first.
#pragma once

#include <string>

#include "tools/bake/core/Image.h"

namespace bake {

std::string encodePng(const Image& image);

/// A version 2 PVR texture of RGBA4444 pixels, compressed behind a "CCZ!" header.
std::string encodePvrCcz(const Image& image);

}  // namespace bake
