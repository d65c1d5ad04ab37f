/// The store's file on disk: one SQLite table, in a folder that one game holds at a time.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/Store.h"

struct sqlite3;

namespace engine {

/// Not thread-safe: the store serialises its calls.
class SaveFile {
public:
    /// Takes the folder for this game alone. Throws StoreError.
    explicit SaveFile(const std::filesystem::path& folder);

    /// Opens the file and reads all of it. A damaged one is moved aside first. Throws StoreError.
    StoredValues load();

    /// Writes all the changes durably, or none of them, with a fault. Tells which.
    bool save(const StoredValues& changes);

private:
    /// The system drops the lock with the process, so a crash leaves no stale one behind.
    class FolderLock {
    public:
        explicit FolderLock(const std::filesystem::path& folder);
        FolderLock(const FolderLock&) = delete;
        FolderLock& operator=(const FolderLock&) = delete;
        ~FolderLock();

    private:
        int descriptor_ = -1;
    };

    struct CloseDatabase {
        void operator()(sqlite3* database) const;
    };

    // These return an SQLite result code.
    int open(StoredValues& values);
    int execute(const char* sql);
    int checkIntegrity();
    int readAll(StoredValues& values);
    int writeAll(const StoredValues& changes);

    void moveAside();

    FolderLock lock_;
    std::filesystem::path path_;
    std::unique_ptr<sqlite3, CloseDatabase> database_;
};

}  // namespace engine
