/*
 * Posts HTTP requests from a worker thread running curl's multi interface and hands the answers to
 * call-backs on the thread that calls `poll`. `post` files the call-back under a new id and queues
 * the request; the worker turns it into a `Transfer`, drives it and publishes the response under
 * the same id. The call-backs stay outside the worker, and only the request and answer queues are
 * shared, under one mutex. The worker starts with the first request that has an address, and
 * `cancelAll` ends it.
 */
#include "engine/platform/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace engine {
namespace {

constexpr long kMaxRedirects = 3;
// The worker is woken whenever there is work, so this only bounds an idle wait.
constexpr int kIdleWaitMs = 60'000;

/// One request on its way. It stays at one address, because curl writes into it.
class Transfer {
public:
    Transfer(CURLM* multi, std::uint64_t id, const HttpRequest& request, const HttpLimits& limits)
        : multi_(multi), id_(id), maxBodyBytes_(limits.bodyBytes) {
        response_.tag = request.tag;
        curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        // Setting this option is what makes the request a POST.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, "");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
        // On a 301 or 302 curl would otherwise go on with a GET.
        curl_easy_setopt(easy_, CURLOPT_POSTREDIR, long{CURL_REDIR_POST_301 | CURL_REDIR_POST_302});
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Otherwise abandoning a request would wait for its name look-up.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi_, easy_);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // curl wants a handle taken out of its multi handle before it is cleaned up, so every
        // transfer must be gone before `multi_` is.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
    }

    std::uint64_t id() const { return id_; }
    bool uses(const CURL* easy) const { return easy_ == easy; }

    HttpResponse finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
        // The result is tested before the status, because a transfer can break off after a 200 has
        // arrived. A write error stems from `receive` refusing data beyond the limit.
        if (result == CURLE_WRITE_ERROR) {
            response_.error = "The answer is too long";
        } else if (result != CURLE_OK) {
            response_.error = curl_easy_strerror(result);
        } else if (status / 100 != 2) {
            response_.error = "The server refused the request";
        }
        response_.succeeded = response_.error.empty();
        return std::move(response_);
    }

private:
    static std::size_t receive(const char* data, std::size_t, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Checked before appending, so the body never exceeds the limit: with 900 bytes held and a
        // limit of 1000, a piece of 200 ends the transfer.
        if (transfer.response_.body.size() + size > transfer.maxBodyBytes_) {
            return CURL_WRITEFUNC_ERROR;
        }
        transfer.response_.body.append(data, size);
        return size;
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    std::uint64_t id_;
    std::size_t maxBodyBytes_;
    HttpResponse response_;
};

}  // namespace

/// The network thread. Only plain data crosses between it and the game thread.
class CurlTransport::Worker {
public:
    explicit Worker(HttpLimits limits) : limits_(limits) {
        // Runs once for the whole program, however many workers are made, and before the first
        // handle exists.
        [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        // Started last, when `multi_` and all the members that `run` uses are ready.
        thread_ = std::thread(&Worker::run, this);
    }

    ~Worker() {
        // The flag is set before the wake-up, so the worker finds it when its poll returns. Only
        // after the join may this thread touch `transfers_`.
        stopping_ = true;
        curl_multi_wakeup(multi_);
        thread_.join();
        transfers_.clear();
        curl_multi_cleanup(multi_);
    }

    void submit(RequestId id, const HttpRequest& request) {
        const std::scoped_lock lock(mutex_);
        queued_.emplace_back(id, request);
        curl_multi_wakeup(multi_);
    }

    Answers takeAnswers() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(answers_, {});
    }

    void waitForAnswer(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        answered_.wait_for(lock, limit, [this] { return !answers_.empty(); });
    }

private:
    void run() {
        while (!stopping_) {
            startQueued();
            int running = 0;
            curl_multi_perform(multi_, &running);
            collectFinished();
            // A wake-up sent since `startQueued` is remembered and makes this return at once, so a
            // request queued in between does not sit out the idle wait.
            curl_multi_poll(multi_, nullptr, 0, kIdleWaitMs, nullptr);
        }
    }

    void startQueued() {
        const std::scoped_lock lock(mutex_);
        for (const auto& [id, request] : queued_) {
            transfers_.emplace_back(multi_, id, request, limits_);
        }
        queued_.clear();
    }

    void collectFinished() {
        int remaining = 0;
        while (const CURLMsg* done = curl_multi_info_read(multi_, &remaining)) {
            const auto transfer =
                std::find_if(transfers_.begin(), transfers_.end(),
                             [done](const Transfer& each) { return each.uses(done->easy_handle); });
            // The message is read before the transfer is erased, since removing the handle
            // invalidates what `done` points to.
            publish(transfer->id(), transfer->finish(done->data.result));
            transfers_.erase(transfer);
        }
    }

    void publish(RequestId id, HttpResponse response) {
        const std::scoped_lock lock(mutex_);
        answers_.emplace_back(id, std::move(response));
        answered_.notify_all();
    }

    const HttpLimits limits_;
    CURLM* multi_ = nullptr;
    // A list, because its elements never move. Used by the worker thread alone until it has been
    // joined.
    std::list<Transfer> transfers_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;

    std::mutex mutex_;  ///< Guards the two queues.
    std::condition_variable answered_;
    std::vector<std::pair<RequestId, HttpRequest>> queued_;
    Answers answers_;
};

CurlTransport::CurlTransport(HttpLimits limits) : limits_(limits) {}

CurlTransport::~CurlTransport() = default;

void CurlTransport::post(const HttpRequest& request, HttpCallback callback) {
    const RequestId id = nextId_++;
    callbacks_.emplace(id, std::move(callback));
    if (request.url.empty()) {
        HttpResponse response;
        response.error = "No address is set";
        response.tag = request.tag;
        // Answered by the next `poll` like any other request, so a call-back never runs inside
        // `post`.
        refused_.emplace_back(id, std::move(response));
        return;
    }
    if (!worker_) {
        worker_ = std::make_unique<Worker>(limits_);
    }
    worker_->submit(id, request);
}

void CurlTransport::poll() {
    Answers answers = worker_ ? worker_->takeAnswers() : Answers{};
    answers.insert(answers.end(), refused_.begin(), refused_.end());
    refused_.clear();
    for (const auto& [id, response] : answers) {
        // Taken out first, since a call-back may post or cancel.
        if (const auto pending = callbacks_.extract(id)) {
            pending.mapped()(response);
        }
    }
}

void CurlTransport::cancelAll() {
    // Joins the thread first, so no late answer can turn up. The next `post` makes a new worker,
    // and the ids go on counting.
    worker_.reset();
    refused_.clear();
    callbacks_.clear();
}

void CurlTransport::waitForAnswer(std::chrono::milliseconds limit) {
    // A refused request is an answer that `poll` can deliver already, and without call-backs there
    // is nothing to wait for.
    if (worker_ && refused_.empty() && !callbacks_.empty()) {
        worker_->waitForAnswer(limit);
    }
}

}  // namespace engine
