/// The game's texts in its three languages, as written in content/texts.
#pragma once

#include <map>
#include <string>

#include "tools/bake/core/BlockFile.h"

namespace bake {

inline constexpr const char* kLanguages[] = {"en", "zh", "ja"};

struct Text {
    Location where;
    std::map<std::string, std::string> byLanguage;

    const std::string& in(const std::string& language) const;
};

/// Reads a block's `en`, `zh` and `ja` entries; `\n` is a line break and `\s` a kept space.
Text parseText(const Block& block);

class Texts {
public:
    void add(const Block& block);

    /// An unknown key is an error at `usedAt`.
    const Text& at(const std::string& key, const Location& usedAt) const;
    const std::map<std::string, Text>& all() const { return texts_; }

private:
    std::map<std::string, Text> texts_;
};

}  // namespace bake
