/// Body parts on a rig, with their motions: all that goes into one SCML file.
#pragma once

#include <memory>

#include "tools/bake/characters/BodyPart.h"

namespace bake {

struct Skeleton {
    std::string name;
    Rig rig;
    Point origin;  ///< The point of the drawing at which the game's node stands.
    /// What the game multiplies this file's positions by; they are written divided by it.
    double imageScale = 1;
    std::string picturePrefix;
    std::vector<std::shared_ptr<const BodyPart>> parts;   ///< From back to front.
    std::vector<std::pair<std::string, Motion>> motions;  ///< In the order the game numbers them.

    std::string pictureName(const BodyPart& part) const {
        return picturePrefix + part.name() + ".png";
    }
};

}  // namespace bake
