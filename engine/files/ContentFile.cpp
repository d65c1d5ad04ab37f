/*
 * Joins names to the content folder that services() gives, and reads files whole into memory.
 */
#include "engine/files/ContentFile.h"

#include <filesystem>
#include <fstream>

#include "engine/Services.h"
#include "engine/core/Log.h"

namespace engine {

std::optional<std::string> readContentFile(std::string_view name) {
    const std::filesystem::path path = std::filesystem::path(services().contentFolder) / name;
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // A missing file sets the error code instead of throwing, and falls through to the same fault
    // as a failed read.
    if (!error) {
        std::string bytes(size, '\0');
        // The read fails if it gets fewer bytes than the size asked for, so no partial content is
        // returned.
        if (std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
            return bytes;
        }
    }
    fault("cannot read the file {}", name);
    return std::nullopt;
}

bool hasContentFile(std::string_view name) {
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(services().contentFolder) / name,
                                            error);
}

std::string siblingOf(std::string_view file, std::string_view name) {
    // Replaces only the last component: maps/a.tmx and b.png give maps/b.png.
    return std::filesystem::path(file).replace_filename(name).string();
}

}  // namespace engine
