/// Many pictures side by side with their names, for judging art without starting the game.
#pragma once

#include <vector>

#include "tools/bake/core/Job.h"

namespace bake {

struct ContactSheetLayout {
    double zoom = 1;
    int width = 1600;
};

/// The pictures whose name, sheet or source file holds one of the patterns; all, without any.
std::vector<Picture> selectPictures(const std::vector<Picture>& pictures,
                                    const std::vector<std::string>& patterns);

Image drawContactSheet(const std::vector<Picture>& pictures, const ContactSheetLayout& layout,
                       ErrorLog& errors);

}  // namespace bake
