/// Work on the content's files on worker threads, so that the game thread never waits for a decode
/// or a parse that it could have asked for earlier.
///
///     Job<Model> job = loader().run<Model>([] { return parseModel(readContentFile("a.xml")); });
///     ...                                 // frames later, on the game thread:
///     Model model = job.take();           // waits if it must, and reports the job's faults
///
/// A job is a pure function of the files it reads, and touches nothing that the game thread uses.
/// The faults that it reports are held back and reported when its result is taken, so the fault
/// log reads the same, in the same order, whatever the timing of the workers. Nothing that the
/// game decides may depend on whether a job has finished; only `Assets` looks, to send finished
/// pictures to graphics memory early. `Assets` also has prefetch calls for pictures, sheets and
/// property lists built on this, which its ordinary calls then take.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

/// One piece of work, run once by whichever thread claims it first: a worker, or the game thread
/// when it needs the result before a worker has begun.
class Task {
public:
    Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    virtual ~Task() = default;

    /// Runs the work here unless another thread has claimed it.
    void tryRun();
    /// Returns once the work is done, running it here if nobody has begun it.
    void wait();
    bool isDone() const { return state_.load(std::memory_order_acquire) == kDone; }
    /// Reports what the work found, once. The work must be done.
    void reportFaults();

protected:
    virtual void compute() = 0;

private:
    static constexpr int kQueued = 0;
    static constexpr int kRunning = 1;
    static constexpr int kDone = 2;

    std::atomic<int> state_ = kQueued;
    std::mutex mutex_;
    std::condition_variable finished_;
    std::vector<std::string> faults_;
};

template <class T>
class TaskOf final : public Task {
public:
    explicit TaskOf(std::function<T()> work) : work_(std::move(work)) {}

    T& result() { return *result_; }

private:
    void compute() override {
        result_.emplace(work_());
        work_ = nullptr;
    }

    std::function<T()> work_;
    std::optional<T> result_;
};

}  // namespace detail

/// The result of a piece of work that may still be running. Game thread only.
template <class T>
class Job {
public:
    Job() = default;

    /// False for a job that was never started, or whose result has been taken.
    bool isValid() const { return task_ != nullptr; }
    /// Whether the result is there. Only for choosing what to do early, never what the game does.
    bool isDone() const { return task_ && task_->isDone(); }
    /// The result, waiting for it if need be; its faults are not reported yet.
    T& wait() {
        task_->wait();
        return task_->result();
    }
    /// The result, waiting for it if need be, after the faults that the work found.
    T take() {
        T& result = wait();
        task_->reportFaults();
        T taken = std::move(result);
        task_ = nullptr;
        return taken;
    }

private:
    friend class Loader;

    explicit Job(std::shared_ptr<detail::TaskOf<T>> task) : task_(std::move(task)) {}

    std::shared_ptr<detail::TaskOf<T>> task_;
};

class Loader {
public:
    /// A few threads, leaving the game's own one a core of its own.
    static int defaultWorkers();

    /// With no workers, every job runs on the calling thread as it is asked for.
    explicit Loader(int workers);
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;
    /// Waits for the jobs that have begun. Those that have not are run by whoever waits for them.
    ~Loader();

    /// Starts `work`, which is run on a worker, in the order asked for.
    template <class T>
    Job<T> run(std::function<T()> work) {
        auto task = std::make_shared<detail::TaskOf<T>>(std::move(work));
        submit(task);
        return Job<T>(std::move(task));
    }

    int workers() const { return static_cast<int>(threads_.size()); }
    /// Returns once no job waits or runs: for a caller that must see all that the jobs asked for
    /// so far have made, such as a test that weighs what the game holds.
    void waitUntilIdle();

    /// Has the worker that runs the calling job give the system back what its arena holds free
    /// once the job is done, as every worker does when the loader runs out of work. For a job that
    /// has freed a large structure of many small parts, such as a parsed document, which would
    /// otherwise stay with that worker while the loader is busy. Does nothing on other threads.
    static void returnFreedMemoryAfterThisJob();

private:
    void submit(std::shared_ptr<detail::Task> task);
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::shared_ptr<detail::Task>> queue_;
    bool stopping_ = false;
    /// Tasks that workers are running.
    int running_ = 0;
    std::vector<std::thread> threads_;
};

/// The living director's loader.
Loader& loader();

}  // namespace engine
