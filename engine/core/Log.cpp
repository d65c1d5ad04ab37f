/*
 * Writes debug lines straight to standard error, and sends faults through a filter first. A fault
 * goes to the reporting thread's capture if there is one; otherwise it enters one locked record
 * shared by all threads, which drops repeats and queues new text for takeFaults.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>
#include <utility>

namespace engine {
namespace {

struct FaultLog {
    std::mutex mutex;
    std::set<std::string> reported;
    // Emptied by takeFaults while reported stays, so a fault that was taken is still not repeated.
    std::vector<std::string> untaken;
};

FaultLog& faultLog() {
    static FaultLog instance;
    return instance;
}

std::atomic<bool> logEnabled = true;

thread_local std::vector<std::string>* capturedFaults = nullptr;

}  // namespace

void writeLog(std::string_view line) {
    if (logEnabled) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

void writeFault(std::string line) {
    if (capturedFaults != nullptr) {
        // No duplicate check here: one capture can hold the same text twice.
        capturedFaults->push_back(std::move(line));
        return;
    }
    FaultLog& faults = faultLog();
    const std::scoped_lock lock(faults.mutex);
    if (faults.reported.insert(line).second) {
        std::fprintf(stderr, "fault: %s\n", line.c_str());
        faults.untaken.push_back(std::move(line));
    }
}

std::vector<std::string> takeFaults() {
    FaultLog& faults = faultLog();
    const std::scoped_lock lock(faults.mutex);
    return std::exchange(faults.untaken, {});
}

void forgetFaults() {
    FaultLog& faults = faultLog();
    const std::scoped_lock lock(faults.mutex);
    faults.reported.clear();
    faults.untaken.clear();
}

void setLogEnabled(bool enabled) {
    logEnabled = enabled;
}

// Remembers the previous target, so captures can nest; they must end in reverse order, on the
// thread that began them.
FaultCapture::FaultCapture(std::vector<std::string>& faults)
    : outer_(std::exchange(capturedFaults, &faults)) {}

FaultCapture::~FaultCapture() {
    capturedFaults = outer_;
}

}  // namespace engine
