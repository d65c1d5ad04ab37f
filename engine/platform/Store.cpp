/*
 * Holds the whole save in memory and answers reads from there, under one recursive mutex. Changes
 * go through write(), which updates that copy, notes what differs as unsaved and calls flush().
 * flush() hands the unsaved changes to the file unless a transaction is open, and forgets them
 * once they are written.
 */
#include "engine/platform/Store.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/platform/SaveFile.h"

namespace engine {

template <class T>
std::optional<T> Store::find(std::string_view key) const {
    const auto entry = values_.find(key);
    if (entry == values_.end() || !std::holds_alternative<T>(entry->second)) {
        return std::nullopt;
    }
    return std::get<T>(entry->second);
}

// The order of the members matters: file_ is declared before values_, so it exists when load() is
// called on it.
Store::Store(const std::filesystem::path& folder)
    : file_(std::make_unique<SaveFile>(folder)), values_(file_->load()) {}

Store::~Store() {
    flush();
}

std::optional<bool> Store::getBool(std::string_view key) const {
    const std::scoped_lock lock(mutex_);
    return find<bool>(key);
}

std::optional<int> Store::getInt(std::string_view key) const {
    const std::scoped_lock lock(mutex_);
    return find<int>(key);
}

std::optional<float> Store::getFloat(std::string_view key) const {
    const std::scoped_lock lock(mutex_);
    return find<float>(key);
}

void Store::setBool(std::string_view key, bool value) {
    const std::scoped_lock lock(mutex_);
    write(key, value);
}

void Store::setInt(std::string_view key, int value) {
    const std::scoped_lock lock(mutex_);
    write(key, value);
}

void Store::setFloat(std::string_view key, float value) {
    const std::scoped_lock lock(mutex_);
    write(key, value);
}

void Store::set(std::string_view key, StoredValue value) {
    const std::scoped_lock lock(mutex_);
    write(key, value);
}

int Store::add(std::string_view key, int amount, int initial) {
    const std::scoped_lock lock(mutex_);
    // The sum is taken in 64 bits, where two ints cannot overflow, and then clamped: INT_MAX plus
    // 1 stays INT_MAX. A key of another type counts as absent and becomes an int.
    const std::int64_t sum = std::int64_t{find<int>(key).value_or(initial)} + amount;
    const int result = static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
    write(key, result);
    return result;
}

bool Store::spend(std::string_view key, int amount, int initial) {
    const std::scoped_lock lock(mutex_);
    const int balance = find<int>(key).value_or(initial);
    // Past this test the amount lies between 0 and the balance, so the subtraction cannot
    // overflow. With 5 held, 7 is refused and nothing is written.
    if (amount < 0 || balance < amount) {
        return false;
    }
    write(key, balance - amount);
    return true;
}

StoredValues Store::values() const {
    const std::scoped_lock lock(mutex_);
    return values_;
}

Store::Transaction::Transaction(Store& store) : store_(store), lock_(store.mutex_) {
    ++store_.openTransactions_;
}

Store::Transaction::~Transaction() {
    // Inside another transaction the count stays above zero and flush() does nothing, so the
    // outermost one saves. The lock is released after this body, so the save still happens under
    // it.
    --store_.openTransactions_;
    store_.flush();
}

void Store::write(std::string_view key, StoredValue value) {
    // The game rewrites many keys with the value they have, which need not wait for the disk.
    const auto [entry, added] = values_.try_emplace(std::string(key), value);
    // Variants of different types are unequal, so replacing the bool true by the int 1 counts as a
    // change.
    if (added || entry->second != value) {
        entry->second = value;
        unsaved_.insert_or_assign(entry->first, value);
    }
    // Called even when the value is the same, which gives changes from an earlier failed save
    // another try.
    flush();
}

void Store::flush() {
    if (openTransactions_ == 0 && !unsaved_.empty() && file_->save(unsaved_)) {
        unsaved_.clear();
    }
}

}  // namespace engine
