#include "engine/files/Loader.h"

#include <algorithm>

#include "engine/core/Heap.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

thread_local bool tIsWorker = false;
thread_local bool tReturnsFreedMemory = false;

}  // namespace

namespace detail {

void Task::tryRun() {
    int queued = kQueued;
    if (!state_.compare_exchange_strong(queued, kRunning, std::memory_order_acq_rel)) {
        return;
    }
    {
        const FaultCapture capture(faults_);
        compute();
    }
    const std::scoped_lock lock(mutex_);
    state_.store(kDone, std::memory_order_release);
    finished_.notify_all();
}

void Task::wait() {
    tryRun();
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return isDone(); });
}

void Task::reportFaults() {
    for (std::string& line : std::exchange(faults_, {})) {
        writeFault(std::move(line));
    }
}

}  // namespace detail

int Loader::defaultWorkers() {
    // A fight asks for some 80 ms of decoding and parsing at once, and its building waits for a
    // part of it: with four workers rather than three, the bench's plays waited about a third
    // less, and the fourth's arena held no more at the peak than runs differ by.
    constexpr int kMostWorkers = 4;
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, kMostWorkers);
}

Loader::Loader(int workers) {
    for (int i = 0; i < workers; ++i) {
        threads_.emplace_back([this] { work(); });
    }
}

Loader::~Loader() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

void Loader::submit(std::shared_ptr<detail::Task> task) {
    if (threads_.empty()) {
        task->tryRun();
        return;
    }
    {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void Loader::work() {
    tIsWorker = true;
    for (;;) {
        std::shared_ptr<detail::Task> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) {
                return;
            }
            task = std::move(queue_.front());
            queue_.pop_front();
            ++running_;
        }
        task->tryRun();
        task.reset();
        bool idle = false;
        {
            const std::scoped_lock lock(mutex_);
            idle = --running_ == 0 && queue_.empty() && !stopping_;
        }
        if (idle) {
            idle_.notify_all();
        }
        // Each worker's allocations come from an arena of its own, which keeps what a parse freed
        // for that worker alone: 7 MB over three workers in a fight's loading, here. Handing it
        // back after every task held each arena's lock so often that the game thread's frames
        // waited, so it is done after the jobs that ask for it, and when the loader runs out of
        // work.
        if (std::exchange(tReturnsFreedMemory, false) || idle) {
            returnFreedMemory();
        }
    }
}

void Loader::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stopping_ || (queue_.empty() && running_ == 0); });
}

void Loader::returnFreedMemoryAfterThisJob() {
    tReturnsFreedMemory = tIsWorker;
}

}  // namespace engine
