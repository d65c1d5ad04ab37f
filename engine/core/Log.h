/// The debug log and the fault log. Both write to standard error and may be used on any thread.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

void writeLog(std::string_view line);
void writeFault(std::string line);

/// Writes a line of debug output.
template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(fmt::format(format, std::forward<Args>(args)...));
}

/// Reports missing or malformed content, by name. The same text is reported only once.
template <class... Args>
void fault(fmt::format_string<Args...> format, Args&&... args) {
    writeFault(fmt::format(format, std::forward<Args>(args)...));
}

/// The faults reported since the last call.
std::vector<std::string> takeFaults();

/// Empties the fault log, so that every fault can be reported again.
void forgetFaults();

/// Silences or restores debug output. Faults are always written.
void setLogEnabled(bool enabled);

/// While one lives, the faults that its thread reports go into `faults` and not to the log, so that
/// work done on another thread can report them later, in order, on the thread that takes it.
class FaultCapture {
public:
    explicit FaultCapture(std::vector<std::string>& faults);
    FaultCapture(const FaultCapture&) = delete;
    FaultCapture& operator=(const FaultCapture&) = delete;
    ~FaultCapture();

private:
    std::vector<std::string>* outer_;
};

}  // namespace engine
