/*
 * Reads whole files as bytes, replaces files by way of a finished copy, and lists folders in a
 * stable order.
 */
#include "tools/bake/core/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tools/bake/core/Errors.h"

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw BakeError({path}, "cannot read the file");
    }
    std::ostringstream data;
    data << file.rdbuf();
    return std::move(data).str();
}

void writeFile(const fs::path& path, std::string_view data) {
    // A bare file name has no parent path, so it is made absolute first.
    fs::create_directories(fs::absolute(path).parent_path());
    const fs::path unfinished = path.string() + ".unfinished";
    std::ofstream file(unfinished, std::ios::binary);
    file << data;
    // Closing flushes the buffer, so the test after it also catches writes that fail late.
    file.close();
    if (!file) {
        throw BakeError({path}, "cannot write the file");
    }
    fs::rename(unfinished, path);
}

std::vector<fs::path> listFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.path().extension() == extension) {
                files.push_back(entry.path());
            }
        }
    }
    // Directory iteration has no fixed order; sorting makes runs repeatable.
    std::ranges::sort(files);
    return files;
}

}  // namespace bake
