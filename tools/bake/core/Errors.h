/// How the baker reports bad sources: by file and line, and all of them in one run.
#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

struct Location {
    std::string file;
    int line = 0;  ///< From 1; 0 stands for the whole file.

    std::string toString() const;
};

class BakeError : public std::runtime_error {
public:
    BakeError(const Location& where, const std::string& message);
};

/// Collects errors, from any thread, so that one bad source does not hide the others.
class ErrorLog {
public:
    /// Runs the work. If it throws, notes why and returns false.
    bool attempt(const std::function<void()>& work);

    /// Sorted, and without repeats.
    std::vector<std::string> messages() const;
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::set<std::string> messages_;
};

}  // namespace bake
