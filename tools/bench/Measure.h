/// The benchmark's instruments: a stopwatch, statistics, memory readings and fresh processes.
#pragma once

#include <chrono>
#include <functional>
#include <span>
#include <type_traits>
#include <vector>

class Stopwatch {
public:
    double milliseconds() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start_ = Clock::now();
};

/// The value below which `share` of the samples lie: 0.5 for the median, 1 for the largest.
double percentile(std::vector<double> samples, double share);
double mean(const std::vector<double>& samples);

double residentMegabytes();
/// Resident memory once the allocator has given back all that it can, which the loader's workers
/// do by themselves only when they run out of work.
double trimmedResidentMegabytes();
double peakMegabytes();
/// What the program holds from the allocator, which unlike resident memory does not count what
/// the allocator keeps after the program has freed it.
double allocatedMegabytes();

/// Runs `work` in a child process and copies the bytes that it leaves in `result` back.
void runInChild(const std::function<void()>& work, std::span<std::byte> result);

/// Start-up times and peaks of memory mean something only in a process that has done nothing else.
template <class Result>
Result inFreshProcess(Result (*measure)()) {
    static_assert(std::is_trivially_copyable_v<Result>);
    Result result{};
    runInChild([&] { result = measure(); }, std::as_writable_bytes(std::span(&result, 1)));
    return result;
}
