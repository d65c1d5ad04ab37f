/// The working part of an `Action`.
#pragma once

#include <optional>

#include "engine/actions/Action.h"

namespace engine {

class Node;

/// Sixty frames of 1/60 s must end a wait of one second, however their sum is rounded.
inline constexpr float kTimeTolerance = 1e-4F;

class ActionStep {
public:
    struct Context {
        Node& node;
        /// Becomes true when a call-back stops the action that it is part of.
        const bool& stopped;
    };
    /// The seconds that an ended step did not use; nothing while it goes on.
    using Leftover = std::optional<float>;

    virtual ~ActionStep() = default;

    /// Begins from the node's present state. A repeated step is started again.
    virtual void start(Node& node) = 0;
    virtual Leftover advance(const Context& context, float seconds) = 0;
};

}  // namespace engine
