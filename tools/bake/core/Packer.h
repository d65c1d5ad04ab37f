/// Packs images into one texture, and describes the result as a sprite sheet.
#pragma once

#include <string>
#include <vector>

#include "tools/bake/core/Errors.h"
#include "tools/bake/core/Image.h"
#include "tools/bake/core/PropertyList.h"

namespace bake {

struct Atlas {
    Image texture;
    std::vector<Box> boxes;  ///< Where each image lies, in the order given.
};

/// Each image's edge is repeated around it, so that filtering never picks up a neighbour.
/// It is an error at `where` if they do not fit into the largest texture.
Atlas packImages(const std::vector<Image>& images, const Location& where);

struct Frame {
    std::string name;
    Image image;
    bool trim = true;  ///< Whether its transparent margin may be left out of the texture.
};

struct Sheet {
    Image texture;
    PropertyList index;
};

Sheet packSheet(const std::vector<Frame>& frames, const std::string& textureFileName,
                const Location& where);

}  // namespace bake
