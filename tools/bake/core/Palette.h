/// The game's named colours, from content/palette.txt.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tools/bake/core/Errors.h"
#include "tools/bake/core/Image.h"

namespace bake {

class Palette {
public:
    void load(const std::filesystem::path& path);

    bool contains(const std::string& name) const { return colours_.contains(name); }

    /// The colour of a palette name or of "#rrggbb"; anything else is an error at `usedAt`.
    Pixel colour(const std::string& name, const Location& usedAt) const;

    /// A source's text with every `var(--name)` replaced by its colour.
    std::string substitute(const std::string& text, const std::string& fileName) const;

private:
    std::map<std::string, Pixel> colours_;
};

}  // namespace bake
