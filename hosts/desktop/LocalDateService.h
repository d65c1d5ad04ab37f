/// Stands in for the date service, so that daily prizes work with no server.
#pragma once

#include <utility>
#include <vector>

#include "engine/platform/Http.h"

/// Answers every request with the local clock's date, at the next poll.
class LocalDateService final : public engine::HttpTransport {
public:
    void post(const engine::HttpRequest& request, engine::HttpCallback callback) override;
    void poll() override;
    void cancelAll() override { pending_.clear(); }

private:
    std::vector<std::pair<engine::HttpRequest, engine::HttpCallback>> pending_;
};
