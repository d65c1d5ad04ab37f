/// Advances the actions and updates of the nodes on the stage, and frees removed nodes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct RunningAction {
    explicit RunningAction(Action action) : action(std::move(action)) {}

    Action action;
    /// The frame in which it was started on the stage.
    std::optional<std::uint64_t> startFrame;
    bool begun = false;
    /// Ended or stopped.
    bool over = false;
};

class Scheduler {
public:
    /// Takes note of a node's actions and updates, if it has any and is on the stage.
    void schedule(Node& node);
    void keepUntilFrameEnd(Node& node) { removed_.emplace_back(&node); }

    void beginFrame() { ++frame_; }
    /// Advances all actions, then calls all updates; nodes in the order in which they got work.
    void advance(float seconds);
    /// Lets go of ended actions and of removed nodes. Never called from inside a node.
    void releaseRemoved();

private:
    void advanceActions(Node& node, float seconds) const;

    std::uint64_t frame_ = 0;
    std::vector<Ref<Node>> busy_;
    std::vector<Ref<Node>> removed_;
};

}  // namespace engine
