/*
 * Drives the work of the nodes on the stage, frame by frame. `schedule` enters a node in `busy_`
 * once, `advance` walks that list, and `releaseRemoved` drops ended actions and idle nodes.
 * `beginFrame` has to come first in a frame, as an action sits out the frame whose number it
 * carries. Ending an action only marks it `over`, so nothing is destroyed while the lists are
 * being walked.
 */
#include "engine/actions/Scheduler.h"

#include "engine/actions/ActionStep.h"

namespace engine {

void Scheduler::schedule(Node& node) {
    if (!node.onStage_ || (node.actions_.empty() && !node.updating_)) {
        return;
    }
    for (const auto& running : node.actions_) {
        // Keeps an earlier stamp, so scheduling a node again doesn't delay actions that already
        // run.
        running->startFrame = running->startFrame.value_or(frame_);
    }
    if (!std::exchange(node.scheduled_, true)) {
        busy_.emplace_back(&node);
    }
}

// Call-backs may lengthen these lists but never shorten them, hence the indexes.

void Scheduler::advance(float seconds) {
    // Fixed before the call-backs run: a node that gets work during this pass waits for the next
    // frame.
    const std::size_t count = busy_.size();
    for (std::size_t i = 0; i < count; ++i) {
        advanceActions(*busy_[i], seconds);
    }
    for (std::size_t i = 0; i < count; ++i) {
        Node& node = *busy_[i];
        if (node.updating_ && node.onStage_) {
            node.update(seconds);
        }
    }
}

void Scheduler::advanceActions(Node& node, float seconds) const {
    for (std::size_t i = 0; i < node.actions_.size(); ++i) {
        // Stays valid if a call-back adds actions, since the list holds pointers and only those
        // move.
        RunningAction& running = *node.actions_[i];
        if (running.over || running.startFrame.value_or(frame_) == frame_) {
            continue;
        }
        ActionStep& step = running.action.step();
        if (!std::exchange(running.begun, true)) {
            step.start(node);
        }
        if (step.advance({node, running.over}, seconds)) {
            running.over = true;
        }
    }
}

void Scheduler::releaseRemoved() {
    // Destructors may remove further nodes, so what is to die leaves the lists first.
    std::vector<std::unique_ptr<RunningAction>> endedActions;
    for (const Ref<Node>& node : busy_) {
        for (auto& running : node->actions_) {
            if (running->over) {
                endedActions.push_back(std::move(running));
            }
        }
        std::erase(node->actions_, nullptr);
        // A node off the stage loses its place here but keeps its unfinished actions.
        node->scheduled_ = node->onStage_ && (node->updating_ || !node->actions_.empty());
        if (!node->scheduled_) {
            removed_.push_back(node);
        }
    }
    std::erase_if(busy_, [](const Ref<Node>& node) { return !node->scheduled_; });
    endedActions.clear();
    while (!removed_.empty()) {
        // Taken off the list before it can die, because its destructor may add further nodes to
        // `removed_`; the loop then frees those too.
        const Ref<Node> last = std::move(removed_.back());
        removed_.pop_back();
    }
}

}  // namespace engine
