/*
 * Keeps a set of typed values in an SQLite table and holds a lock on the folder for as long as the
 * object lives. load() opens the database, sets it up, checks it and reads it whole; if the result
 * means damage, the file is renamed and a fresh one is opened in its place. save() uses the
 * connection that load() left open and writes its changes in one transaction. The private steps
 * hand SQLite result codes upward, and the public calls turn them into an exception or a logged
 * fault.
 */
#include "engine/platform/SaveFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "save.db";
constexpr const char* kJournalSuffix = "-wal";

// Exclusive locking spares the journal its shared-memory file, which a full disk could refuse.
constexpr const char* kSetUp = R"(
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, type TEXT NOT NULL, value)
        WITHOUT ROWID;
)";

/// In the order of StoredValue's alternatives.
constexpr const char* kTypeNames[] = {"bool", "int", "float"};

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// A null statement means that the SQL did not compile; callers test for it and fetch the code from
// the connection. The statement finalises itself at the end of its scope, which must come before
// the connection closes, because sqlite3_close() refuses while a statement is left.
Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

std::string textAt(const Statement& row, int column) {
    // SQLite returns a null pointer for a NULL column, which std::string must not be given. The
    // text is copied because SQLite's buffer does not outlast the next step.
    const unsigned char* text = sqlite3_column_text(row.get(), column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// The value column has no declared type, and SQLite has no bool of its own, so the type name
// stored in the row decides how it is read. An unknown name gives nullopt, which readAll() reports
// as corruption.
std::optional<StoredValue> valueAt(const Statement& row, int column, std::string_view type) {
    if (type == "bool") {
        return sqlite3_column_int(row.get(), column) != 0;
    }
    if (type == "int") {
        return sqlite3_column_int(row.get(), column);
    }
    if (type == "float") {
        return static_cast<float>(sqlite3_column_double(row.get(), column));
    }
    return std::nullopt;
}

void bindValue(const Statement& statement, int index, const StoredValue& value) {
    if (const float* number = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement.get(), index, *number);
    } else if (const int* integer = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement.get(), index, *integer);
    } else {
        // A bool becomes the integer 0 or 1, so in the file just the type column tells it from an
        // int.
        sqlite3_bind_int(statement.get(), index, std::get<bool>(value));
    }
}

/// Tells a file that is no save of ours from a sound one that cannot be reached just now.
bool meansDamaged(int result) {
    // SQLITE_ERROR covers a sound database whose table lacks the expected columns, as the SELECT
    // then fails to compile. Codes such as SQLITE_BUSY or SQLITE_CANTOPEN are left out, so load()
    // throws and the file stays where it is.
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

// Counts up to the first free name, since a rename would replace an existing file: if
// save.db.unreadable-1 is there, the result is save.db.unreadable-2.
fs::path unusedNameBeside(const fs::path& path) {
    for (int number = 1;; ++number) {
        fs::path candidate = fmt::format("{}.unreadable-{}", path.string(), number);
        if (std::error_code ignored; !fs::exists(candidate, ignored)) {
            return candidate;
        }
    }
}

}  // namespace

SaveFile::FolderLock::FolderLock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // The lock belongs to the open descriptor. O_CLOEXEC keeps a program started by the game from
    // inheriting it and holding the lock after the game ends.
    descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // If creating the folder failed, that error is the root cause and is preferred to the one from
    // open().
    if (descriptor_ < 0) {
        throw StoreError(fmt::format("Cannot use the save folder {}: {}.", folder.string(),
                                     error ? error.message() : std::strerror(errno)));
    }
    // A file system that has no locks at all is no reason to refuse the game.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for a constructor that throws, so the descriptor is closed
        // here.
        close(descriptor_);
        throw StoreError(fmt::format(
            "Another game is already using the save in {}. Close it, or choose another folder.",
            folder.string()));
    }
}

SaveFile::FolderLock::~FolderLock() {
    close(descriptor_);
}

void SaveFile::CloseDatabase::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

// The lock is declared ahead of the database, so it is taken first and released last, after the
// connection has closed.
SaveFile::SaveFile(const fs::path& folder) : lock_(folder), path_(folder / kFileName) {}

StoredValues SaveFile::load() {
    StoredValues values;
    int result = open(values);
    if (meansDamaged(result)) {
        moveAside();
        // The first attempt may have read some rows before it met the damage; the new game must
        // not start with them.
        values.clear();
        result = open(values);
    }
    if (result != SQLITE_OK) {
        throw StoreError(
            fmt::format("Cannot open the save {}: {}.", path_.string(), sqlite3_errstr(result)));
    }
    return values;
}

bool SaveFile::save(const StoredValues& changes) {
    int result = execute("BEGIN");
    if (result == SQLITE_OK) {
        result = writeAll(changes);
    }
    if (result == SQLITE_OK) {
        result = execute("COMMIT");
    }
    if (result != SQLITE_OK) {
        // This also runs when BEGIN itself failed or SQLite has already rolled back. Its own
        // result is ignored, so that the message gives the first cause.
        execute("ROLLBACK");
        fault("Cannot write the save {}: {}. It keeps its earlier state until a write succeeds.",
              path_.string(), sqlite3_errstr(result));
    }
    return result == SQLITE_OK;
}

int SaveFile::open(StoredValues& values) {
    sqlite3* database = nullptr;
    int result = sqlite3_open(path_.c_str(), &database);
    // SQLite usually hands back a connection even when opening fails, and that one needs closing
    // too, so it is taken over before the result is examined.
    database_.reset(database);
    if (result == SQLITE_OK) {
        result = execute(kSetUp);
    }
    if (result == SQLITE_OK) {
        result = checkIntegrity();
    }
    return result == SQLITE_OK ? readAll(values) : result;
}

int SaveFile::execute(const char* sql) {
    return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr);
}

int SaveFile::checkIntegrity() {
    // The argument stops the check at the first problem. A sound file gives one row that says
    // "ok"; a damaged one gives a description instead.
    const Statement check = prepare(database_.get(), "PRAGMA integrity_check(1)");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) {
        return sqlite3_errcode(database_.get());
    }
    return textAt(check, 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int SaveFile::readAll(StoredValues& values) {
    const Statement row = prepare(database_.get(), "SELECT key, type, value FROM entries");
    if (!row) {
        return sqlite3_errcode(database_.get());
    }
    int result = SQLITE_OK;
    while ((result = sqlite3_step(row.get())) == SQLITE_ROW) {
        const auto value = valueAt(row, 2, textAt(row, 1));
        if (!value) {
            // One row of unknown type condemns the whole file: load() then moves it aside, and
            // does not drop the value silently.
            return SQLITE_CORRUPT;
        }
        values.emplace(textAt(row, 0), *value);
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

int SaveFile::writeAll(const StoredValues& changes) {
    const Statement insert = prepare(database_.get(), "REPLACE INTO entries VALUES (?, ?, ?)");
    if (!insert) {
        return sqlite3_errcode(database_.get());
    }
    for (const auto& [key, value] : changes) {
        // SQLITE_STATIC tells SQLite not to copy the text. That holds here because the key and the
        // type name outlive the step that reads them.
        sqlite3_bind_text(insert.get(), 1, key.c_str(), -1, SQLITE_STATIC);
        // The variant's index picks the name: an int is alternative 1, which gives "int".
        sqlite3_bind_text(insert.get(), 2, kTypeNames[value.index()], -1, SQLITE_STATIC);
        bindValue(insert, 3, value);
        if (const int result = sqlite3_step(insert.get()); result != SQLITE_DONE) {
            // Leaving here finalises the statement before save() rolls back.
            return result;
        }
        // A statement that has been stepped must be reset before it takes new bindings.
        sqlite3_reset(insert.get());
    }
    return SQLITE_OK;
}

void SaveFile::moveAside() {
    // Closing would otherwise fold the journal into the damaged file, which someone may yet mend.
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database_.reset();

    // The journal is renamed to match, because SQLite looks for it under the database's name plus
    // "-wal"; the kept pair can then still be opened together.
    const fs::path aside = unusedNameBeside(path_);
    std::error_code error;
    fs::rename(path_, aside, error);
    if (error) {
        throw StoreError(fmt::format("The save {} is unreadable and cannot be moved aside: {}.",
                                     path_.string(), error.message()));
    }
    // There is a journal only if the last game did not close the file.
    fs::rename(path_.string() + kJournalSuffix, aside.string() + kJournalSuffix, error);
    fault("The save {} is unreadable. It has been kept as {}, and a new game begins.",
          path_.string(), aside.filename().string());
}

}  // namespace engine
