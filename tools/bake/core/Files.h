/// Reading sources and writing baked files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::string readFile(const std::filesystem::path& path);

/// Makes the folders on the way. A reader sees the old file or the new one, never half of it.
void writeFile(const std::filesystem::path& path, std::string_view data);

/// The files with this extension in and below a folder, sorted; none if there is no such folder.
std::vector<std::filesystem::path> listFiles(const std::filesystem::path& folder,
                                             std::string_view extension);

}  // namespace bake
