/*
 * Reads the process's memory use from /proc and the allocator, condenses samples into one figure,
 * and runs work in a forked child whose answer returns through a pipe.
 */
#include "tools/bench/Measure.h"

#include <fmt/core.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <numeric>
#include <stdexcept>
#include <string>

namespace {

double statusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            // The line looks like "VmRSS: 2048 kB"; stod skips the blanks and stops at the unit,
            // so this one gives 2.
            return std::stod(line.substr(field.size())) / 1024;
        }
    }
    throw std::runtime_error("cannot read the process's memory use");
}

}  // namespace

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // The index is cut to a whole number: of 1000 samples, 0.5 takes index 499 of the sorted copy
    // and 1 takes 999.
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

double mean(const std::vector<double>& samples) {
    return std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
}

double residentMegabytes() {
    return statusMegabytes("VmRSS:");
}

double trimmedResidentMegabytes() {
    malloc_trim(0);
    return residentMegabytes();
}

double peakMegabytes() {
    return statusMegabytes("VmHWM:");
}

double allocatedMegabytes() {
    constexpr double kMegabyte = 1 << 20;
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that the allocator maps on their own are counted apart from those in its arenas,
    // hence the sum.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
}

void runInChild(const std::function<void()>& work, std::span<std::byte> result) {
    std::array<int, 2> ends{};
    const pid_t child = pipe(ends.data()) == 0 ? fork() : -1;
    if (child == 0) {
        try {
            work();
            // _exit skips the exit handlers and the stream buffers that the child has copied from
            // its parent.
            _exit(write(ends[1], result.data(), result.size()) < 0 ? 1 : 0);
        } catch (const std::exception& error) {
            fmt::print(stderr, "error: {}\n", error.what());
            _exit(1);
        }
    }
    // If the parent kept its writing end open, read would wait forever for a child that died
    // without answering.
    close(ends[1]);
    const bool answered =
        child > 0 && read(ends[0], result.data(), result.size()) == std::ssize(result);
    close(ends[0]);
    waitpid(child, nullptr, 0);
    if (!answered) {
        throw std::runtime_error("a measurement did not finish");
    }
}
