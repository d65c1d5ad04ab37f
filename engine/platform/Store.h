/// The persistent, typed key-value store that holds the player's progress.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class SaveFile;

using StoredValue = std::variant<bool, int, float>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// Why a save folder cannot be used, in words for the player.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads come from memory; a write is on disk when it returns. Every call is safe from any thread.
///
/// A write that the disk refuses is logged and the game goes on with the new value. The file keeps
/// its earlier state, whole, and catches up with the next write that succeeds.
class Store {
public:
    /// Opens the save in `folder`, creating both if need be. An unreadable save is moved aside and
    /// a new one begun. Throws StoreError if the folder is unusable or another game has it open.
    explicit Store(const std::filesystem::path& folder);
    ~Store();

    /// Empty when the key is absent or holds another type.
    std::optional<bool> getBool(std::string_view key) const;
    std::optional<int> getInt(std::string_view key) const;
    std::optional<float> getFloat(std::string_view key) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    /// A value of whichever type it holds, as a tool or a test has it.
    void set(std::string_view key, StoredValue value);

    /// Adds `amount` in one step, stopping at the limits of int, and returns the new value.
    /// An absent key counts as `initial`.
    int add(std::string_view key, int amount, int initial = 0);

    /// Takes `amount` in one step if the key holds at least that much, and tells whether it did.
    /// An absent key counts as `initial`. A negative amount is refused.
    bool spend(std::string_view key, int amount, int initial = 0);

    /// Every key with its value.
    StoredValues values() const;

    /// The writes made during its life reach the disk together as it ends, so that a killed game
    /// keeps all of them or none. Other threads wait meanwhile. One inside another joins it.
    class Transaction {
    public:
        explicit Transaction(Store& store);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

    private:
        Store& store_;
        std::scoped_lock<std::recursive_mutex> lock_;
    };

private:
    // These expect the mutex to be held.
    template <class T>
    std::optional<T> find(std::string_view key) const;
    void write(std::string_view key, StoredValue value);
    void flush();

    mutable std::recursive_mutex mutex_;
    int openTransactions_ = 0;
    std::unique_ptr<SaveFile> file_;
    StoredValues values_;
    StoredValues unsaved_;  ///< Changes that the disk has not taken yet.
};

}  // namespace engine
