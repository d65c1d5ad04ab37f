/// A fresh, empty folder that is removed with all it holds.
#pragma once

#include <filesystem>

class TemporaryFolder {
public:
    /// Throws std::system_error if none can be made.
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
