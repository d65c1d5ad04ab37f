/*
 * Queues each date request in post() and answers it from poll(), so a callback never runs inside
 * the call that posted it.
 */
#include "hosts/desktop/LocalDateService.h"

#include <fmt/core.h>

#include "engine/core/Calendar.h"

namespace {

constexpr int kStatusOk = 200;

std::string today() {
    const engine::CalendarDay day = engine::systemToday();
    return fmt::format("{}-{:02}-{:02}", day.year, day.month, day.day);
}

}  // namespace

void LocalDateService::post(const engine::HttpRequest& request, engine::HttpCallback callback) {
    pending_.emplace_back(request, std::move(callback));
}

void LocalDateService::poll() {
    // The list is emptied first, so a callback may post again; that request waits for the next
    // poll.
    for (const auto& [request, callback] : std::exchange(pending_, {})) {
        callback({.succeeded = true,
                  .status = kStatusOk,
                  .body = today(),
                  .error = "",
                  .tag = request.tag});
    }
}
