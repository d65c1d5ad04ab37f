/// Reading the app's files by name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The bytes of a file in the content folder. An unreadable file is a fault and yields nothing.
std::optional<std::string> readContentFile(std::string_view name);

/// Whether the content folder holds a file of this name.
bool hasContentFile(std::string_view name);

/// The name of a file that lies in the same folder as `file`.
std::string siblingOf(std::string_view file, std::string_view name);

}  // namespace engine
