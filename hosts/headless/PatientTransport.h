/// Real HTTP for a game that runs on simulated time.
#pragma once

#include <chrono>
#include <utility>

#include "engine/platform/CurlTransport.h"

/// Simulated frames pass far faster than any server answers. So the first frame after a request
/// waits a moment for it: a prompt server is always heard on the same frame, and a slow one costs
/// no more than that moment.
class PatientTransport final : public engine::HttpTransport {
public:
    explicit PatientTransport(std::chrono::milliseconds patience) : patience_(patience) {}

    void post(const engine::HttpRequest& request, engine::HttpCallback callback) override {
        transport_.post(request, std::move(callback));
        justPosted_ = true;
    }

    void poll() override {
        if (std::exchange(justPosted_, false)) {
            transport_.waitForAnswer(patience_);
        }
        transport_.poll();
    }

    void cancelAll() override { transport_.cancelAll(); }

private:
    engine::CurlTransport transport_;
    std::chrono::milliseconds patience_;
    bool justPosted_ = false;
};
