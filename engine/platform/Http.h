/// HTTP requests that run off the game thread and are answered on it.
#pragma once

#include <functional>
#include <string>

namespace engine {

struct HttpRequest {
    std::string url;
    std::string tag;  ///< Handed back in the response.
};

struct HttpResponse {
    bool succeeded = false;  ///< A whole answer arrived in time, with a status of 2xx.
    int status = 0;          ///< 0 when the server was not reached.
    std::string body;
    std::string error;  ///< Why it did not succeed.
    std::string tag;
};

using HttpCallback = std::function<void(const HttpResponse&)>;

/// Called on the game thread only. Call-backs are run and destroyed there too, so they may hold
/// nodes.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    /// Sends a POST with no body and returns at once. `callback` runs once, from a later poll().
    virtual void post(const HttpRequest& request, HttpCallback callback) = 0;

    /// Delivers the answers that have arrived. The director calls it once a frame.
    virtual void poll() = 0;

    /// Drops every pending call-back unanswered. The director calls it as it shuts down.
    virtual void cancelAll() = 0;
};

}  // namespace engine
