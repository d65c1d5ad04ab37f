/// Calls into the real Java part.
#pragma once

#include <jni.h>

#include "engine/platform/JavaBridge.h"

/// Works on any thread that the virtual machine knows; on others nothing is found.
class JniBridge final : public engine::JavaBridge {
public:
    explicit JniBridge(JavaVM* machine) : machine_(machine) {}

    bool callStatic(const std::string& className, const std::string& method,
                    const engine::JavaArgument& argument) override;
    bool callOnInstance(const std::string& className, const std::string& method,
                        const engine::JavaArgument& argument) override;

private:
    JavaVM* machine_;
};
