/// Real HTTP and HTTPS, through libcurl on a thread of its own.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/platform/Http.h"

namespace engine {

struct HttpLimits {
    std::chrono::milliseconds time = std::chrono::seconds(15);  ///< For the whole exchange.
    std::size_t bodyBytes = 64 * 1024;
};

/// Requests run side by side, so a slow one holds up neither another nor the destructor.
/// A request with no address fails at the next poll, without touching the network.
class CurlTransport final : public HttpTransport {
public:
    explicit CurlTransport(HttpLimits limits = {});
    ~CurlTransport() override;

    void post(const HttpRequest& request, HttpCallback callback) override;
    void poll() override;
    void cancelAll() override;

    /// Blocks until an answer is ready for poll(), or for `limit` at most.
    void waitForAnswer(std::chrono::milliseconds limit);

private:
    class Worker;
    using RequestId = std::uint64_t;
    using Answers = std::vector<std::pair<RequestId, HttpResponse>>;

    HttpLimits limits_;
    RequestId nextId_ = 0;
    std::map<RequestId, HttpCallback> callbacks_;  ///< Never seen by the worker.
    Answers refused_;
    std::unique_ptr<Worker> worker_;  ///< Started by the first real request.
};

}  // namespace engine
