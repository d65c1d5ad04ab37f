/*
 * Turns text into blocks of entries whose values stay strings until a caller asks for words or a
 * number. Blocks and entries keep the file and line they were read from, so a lookup or conversion
 * that fails long after parsing can still point at its source.
 */
#include "tools/bake/core/BlockFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "tools/bake/core/Files.h"
#include "tools/bake/core/Strings.h"

namespace bake {

double Entry::number() const {
    return parseNumber(value, where);
}

int Entry::integer() const {
    const double parsed = number();
    // NaN differs from itself and fails the first test; infinity passes it and is caught by the
    // second. The limit is symmetric, so -2147483648 is refused although an int can hold it. Both
    // tests must come before the cast, which is undefined outside the range of int.
    if (parsed != std::trunc(parsed) || std::abs(parsed) > std::numeric_limits<int>::max()) {
        throw BakeError(where, fmt::format("\"{}\" is not a whole number", value));
    }
    return int(parsed);
}

std::vector<std::string> Entry::words() const {
    return splitWords(value);
}

std::vector<double> Entry::numbers() const {
    std::vector<double> parsed;
    for (const std::string& word : words()) {
        parsed.push_back(parseNumber(word, where));
    }
    return parsed;
}

std::vector<double> Entry::numbers(size_t count) const {
    std::vector<double> parsed = numbers();
    if (parsed.size() != count) {
        throw BakeError(where, fmt::format("\"{}\" takes {} numbers", key, count));
    }
    return parsed;
}

const Entry* Block::find(std::string_view key) const {
    const Entry* found = nullptr;
    for (const Entry& entry : entries) {
        if (entry.key != key) {
            continue;
        }
        // The scan goes on after a match so that a repeat is noticed; the error points at the
        // later entry.
        if (found) {
            throw BakeError(entry.where, fmt::format("\"{}\" is given twice in [{}]", key, name));
        }
        found = &entry;
    }
    return found;
}

const Entry& Block::at(std::string_view key) const {
    if (const Entry* entry = find(key)) {
        return *entry;
    }
    // With no entry to point at, the error gives the line of the block's header.
    throw BakeError(where, fmt::format("[{}] lacks \"{}\"", name, key));
}

std::string Block::text(std::string_view key, std::string_view fallback) const {
    const Entry* entry = find(key);
    return entry ? entry->value : std::string(fallback);
}

double Block::number(std::string_view key, double fallback) const {
    const Entry* entry = find(key);
    // The fallback covers a missing key only: a value that is present but malformed still throws.
    return entry ? entry->number() : fallback;
}

void Block::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Entry& entry : entries) {
        if (std::ranges::find(keys, entry.key) == keys.end()) {
            throw BakeError(entry.where, fmt::format("unknown key \"{}\"", entry.key));
        }
    }
}

std::vector<Block> parseBlocks(std::string_view text, const std::string& fileName) {
    std::vector<Block> blocks;
    Location where{fileName};
    for (const std::string& rawLine : split(text, '\n')) {
        // Counted before blank lines and comments are skipped, so that it stays the line's number
        // in the file.
        ++where.line;
        const std::string line = trim(rawLine);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        if (line.starts_with('[') && line.ends_with(']')) {
            blocks.push_back({trim(line.substr(1, line.size() - 2)), where, {}});
            continue;
        }
        // The first equals sign cuts the line: "a = b = c" has the key "a" and the value "b = c".
        const size_t equals = line.find('=');
        if (equals == std::string::npos || blocks.empty()) {
            throw BakeError(where, "expected \"[block]\", or \"key = value\" inside a block");
        }
        blocks.back().entries.push_back(
            {trim(line.substr(0, equals)), trim(line.substr(equals + 1)), where});
    }
    return blocks;
}

std::vector<Block> readBlocks(const std::filesystem::path& path) {
    return parseBlocks(readFile(path), path);
}

}  // namespace bake
