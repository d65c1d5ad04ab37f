/// The reader of the small text sources: `[block]` lines, each followed by `key = value` lines.
/// A line that begins with `#` is a comment. Every complaint names its file and line.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/core/Errors.h"

namespace bake {

struct Entry {
    std::string key;
    std::string value;
    Location where;

    double number() const;
    int integer() const;
    /// The value cut at white space and commas.
    std::vector<std::string> words() const;
    std::vector<double> numbers() const;
    /// The same, and an error unless there are exactly so many.
    std::vector<double> numbers(size_t count) const;
};

struct Block {
    std::string name;
    Location where;
    std::vector<Entry> entries;  ///< In the file's order. A key may be repeated.

    /// The key's entry, or null. It is an error if there are several.
    const Entry* find(std::string_view key) const;
    /// The same, and an error if there is none.
    const Entry& at(std::string_view key) const;

    std::string text(std::string_view key, std::string_view fallback) const;
    double number(std::string_view key, double fallback) const;

    /// Catches misspelt keys.
    void allowOnly(std::initializer_list<std::string_view> keys) const;
};

std::vector<Block> parseBlocks(std::string_view text, const std::string& fileName);
std::vector<Block> readBlocks(const std::filesystem::path& path);

}  // namespace bake
