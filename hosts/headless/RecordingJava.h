/// A Java part that has every method, does nothing, and lists the calls it received.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/JavaBridge.h"

struct JavaCall {
    std::string method;
    engine::JavaArgument argument = {};

    bool operator==(const JavaCall&) const = default;
};

class RecordingJava final : public engine::JavaBridge {
public:
    /// The calls since the last time, in order.
    std::vector<JavaCall> takeCalls() { return std::exchange(calls_, {}); }

    bool callStatic(const std::string& /*className*/, const std::string& method,
                    const engine::JavaArgument& argument) override {
        calls_.push_back({method, argument});
        return true;
    }

    bool callOnInstance(const std::string& className, const std::string& method,
                        const engine::JavaArgument& argument) override {
        return callStatic(className, method, argument);
    }

private:
    std::vector<JavaCall> calls_;
};
