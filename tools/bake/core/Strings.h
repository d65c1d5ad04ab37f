/// Small text helpers for reading sources and writing baked files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/core/Errors.h"

namespace bake {

std::string trim(std::string_view text);

/// The pieces between separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);

/// The pieces between runs of white space and commas.
std::vector<std::string> splitWords(std::string_view text);

std::string replaceAll(std::string text, std::string_view from, std::string_view to);

std::string escapeXml(std::string_view text);

/// The whole text as a decimal number; anything else is an error at `where`.
double parseNumber(std::string_view text, const Location& where);

/// A short digest that tells whether some data has changed.
std::string digest(std::string_view data);

}  // namespace bake
