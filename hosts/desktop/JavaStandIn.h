/// The desktop's stand-in for the app's Java part: the least that leaves no button dead.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/platform/JavaBridge.h"

/// A question for the player, or a notice if it has no `accept` button.
struct Dialog {
    std::string message;
    std::string dismiss;
    std::string accept = {};
    std::function<void()> onAccept = {};
};

/// A dialog blocks until it is answered, so it is only queued during the game's frame. The host
/// shows it afterwards.
class JavaStandIn final : public engine::JavaBridge {
public:
    bool callStatic(const std::string& className, const std::string& method,
                    const engine::JavaArgument& argument) override;
    bool callOnInstance(const std::string& className, const std::string& method,
                        const engine::JavaArgument& argument) override;

    std::optional<Dialog> takeDialog();

private:
    std::optional<Dialog> dialog_;
};
