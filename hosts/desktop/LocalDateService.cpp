#include "hosts/desktop/LocalDateService.h"

#include <fmt/chrono.h>

#include <ctime>

namespace {

constexpr int kStatusOk = 200;

std::string today() {
    return fmt::format("{:%Y-%m-%d}", fmt::localtime(std::time(nullptr)));
}

}  // namespace

void LocalDateService::post(const engine::HttpRequest& request, engine::HttpCallback callback) {
    pending_.emplace_back(request, std::move(callback));
}

void LocalDateService::poll() {
    for (const auto& [request, callback] : std::exchange(pending_, {})) {
        callback({.succeeded = true,
                  .status = kStatusOk,
                  .body = today(),
                  .error = "",
                  .tag = request.tag});
    }
}
