/// Spreads work over the machine's cores.
#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace bake {

/// Calls `work(0)` to `work(count - 1)` and waits for them all. The work must not throw.
template <typename Work>
void inParallel(size_t count, const Work& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers(
        std::min<size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (size_t index = next++; index < count; index = next++) {
                work(index);
            }
        });
    }
}

}  // namespace bake
