/*
 * Formats located errors and gathers the messages of work that failed. The mutex guards the set of
 * messages alone, so work given to one log can run in parallel.
 */
#include "tools/bake/core/Errors.h"

namespace bake {

std::string Location::toString() const {
    return line > 0 ? file + ":" + std::to_string(line) : file;
}

BakeError::BakeError(const Location& where, const std::string& message)
    : std::runtime_error(where.toString() + ": error: " + message) {}

bool ErrorLog::attempt(const std::function<void()>& work) {
    try {
        work();
        // Whatever is not a std::exception passes through to the caller unrecorded.
        return true;
    } catch (const std::exception& error) {
        const std::lock_guard lock(mutex_);
        messages_.insert(error.what());
        return false;
    }
}

std::vector<std::string> ErrorLog::messages() const {
    const std::lock_guard lock(mutex_);
    return {messages_.begin(), messages_.end()};
}

bool ErrorLog::empty() const {
    const std::lock_guard lock(mutex_);
    return messages_.empty();
}

}  // namespace bake
