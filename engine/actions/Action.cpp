/// The action handle, and the actions that are instant or made of others.

#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/actions/ActionStep.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

class Instant final : public ActionStep {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    void start(Node& /*node*/) override {}

    // Hands back the whole frame time, because an effect takes none: in a sequence the next part
    // starts and advances in the same frame.
    Leftover advance(const Context& context, float seconds) override {
        effect_(context.node);
        return seconds;
    }

private:
    std::function<void(Node&)> effect_;
};

class Sequence final : public ActionStep {
public:
    explicit Sequence(std::vector<Action> parts) : parts_(std::move(parts)) {}

    void start(Node& node) override { startPart(0, node); }

    // Parts that fit into one frame all run in it. With a frame of 0.1 s and a part that needs
    // 0.03 s more, the next part gets 0.07 s. An empty sequence returns its time untouched.
    Leftover advance(const Context& context, float seconds) override {
        while (current_ < parts_.size()) {
            const Leftover leftover = parts_[current_].step().advance(context, seconds);
            // The stop flag is read before the next part starts, since a call-back in the part
            // just advanced may have stopped the whole action.
            if (!leftover || context.stopped) {
                return std::nullopt;
            }
            seconds = *leftover;
            // Starting each part only now lets it read the node as its predecessor left it.
            startPart(current_ + 1, context.node);
        }
        return seconds;
    }

private:
    void startPart(std::size_t index, Node& node) {
        current_ = index;
        if (index < parts_.size()) {
            parts_[index].step().start(node);
        }
    }

    std::vector<Action> parts_;
    std::size_t current_ = 0;
};

class Together final : public ActionStep {
public:
    explicit Together(std::vector<Action> parts) : parts_(std::move(parts)) {}

    void start(Node& node) override {
        // A repeated step is started again, so pointers from an earlier round must go. They point
        // into steps that `parts_` owns.
        running_.clear();
        for (const Action& part : parts_) {
            part.step().start(node);
            running_.push_back(&part.step());
        }
    }

    Leftover advance(const Context& context, float seconds) override {
        // Ends up as the leftover of the part that ended last. If two parts end in this frame with
        // 0.04 s and 0.01 s to spare, 0.01 s is passed on; parts that ended in earlier frames no
        // longer count.
        float unused = seconds;
        for (ActionStep*& part : running_) {
            if (const Leftover leftover = part->advance(context, seconds)) {
                unused = std::min(unused, *leftover);
                // Only marked here and erased after the loop, which is still walking the list.
                part = nullptr;
            }
            if (context.stopped) {
                return std::nullopt;
            }
        }
        std::erase(running_, nullptr);
        return running_.empty() ? Leftover(unused) : std::nullopt;
    }

private:
    std::vector<Action> parts_;
    std::vector<ActionStep*> running_;
};

class Repeat final : public ActionStep {
public:
    /// With no count it never ends.
    Repeat(Action body, std::optional<int> times) : body_(std::move(body)), times_(times) {}

    void start(Node& node) override {
        done_ = 0;
        body_.step().start(node);
    }

    Leftover advance(const Context& context, float seconds) override {
        // The first pass may finish a round begun in an earlier frame, so its leftover doesn't
        // tell how long a round takes. Only later passes are whole rounds. With a count of 0 the
        // loop is skipped.
        for (bool wholeRound = false; !times_ || done_ < *times_; wholeRound = true) {
            const Leftover leftover = body_.step().advance(context, seconds);
            if (!leftover || context.stopped) {
                return std::nullopt;
            }
            body_.step().start(context.node);
            if (times_) {
                ++done_;
            } else if (wholeRound && *leftover >= seconds) {
                return std::nullopt;  // A body that takes no time would never let the frame end.
            }
            seconds = *leftover;
        }
        return seconds;
    }

private:
    Action body_;
    std::optional<int> times_;
    int done_ = 0;
};

}  // namespace

Action::Action(std::unique_ptr<ActionStep> step) : step_(std::move(step)) {}
Action::Action(Action&&) noexcept = default;
Action& Action::operator=(Action&&) noexcept = default;
// The moves and the destructor are defined here because the header only declares `ActionStep`, and
// `unique_ptr` needs the complete type to delete it.
Action::~Action() = default;

Action call(std::function<void()> function) {
    return Action(
        std::make_unique<Instant>([function = std::move(function)](Node&) { function(); }));
}

Action removeSelf() {
    // The node outlives this call: the scheduler's `busy_` list holds a reference to it until
    // `releaseRemoved`.
    return Action(std::make_unique<Instant>(&Node::remove));
}

Action sequence(std::vector<Action> actions) {
    return Action(std::make_unique<Sequence>(std::move(actions)));
}

Action together(std::vector<Action> actions) {
    return Action(std::make_unique<Together>(std::move(actions)));
}

Action repeat(Action action, int times) {
    return Action(std::make_unique<Repeat>(std::move(action), times));
}

Action forever(Action action) {
    return Action(std::make_unique<Repeat>(std::move(action), std::nullopt));
}

}  // namespace engine
