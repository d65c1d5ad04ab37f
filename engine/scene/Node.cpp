/*
 * Keeps the tree sorted in drawing order and carries nodes on and off the stage. `adopt` puts a
 * newcomer through the passes that its parent has already begun, while `remove` runs `leave`
 * before it unlinks the node. Rendering follows the same sorted list and multiplies each node's
 * transform onto its parent's.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>
#include <iterator>

#include "engine/Director.h"
#include "engine/actions/Scheduler.h"

namespace engine {

Node::Node() = default;

Node::~Node() {
    // A child that someone else still references outlives its parent and must not point back to
    // it.
    for (const Ref<Node>& child : children_) {
        child->parent_ = nullptr;
    }
}

void Node::adopt(Node* child, int z) {
    const Ref<Node> held(child);
    child->remove();
    child->parent_ = this;
    child->z_ = z;
    insertChild(held);
    // A child added by an exit handler is linked but does not enter, since the pass that takes
    // this node's children off may already be beyond it.
    if (onStage_ && !leaving_) {
        child->enter();
        if (ready_) {
            child->becomeReady();
        }
    }
}

void Node::insertChild(const Ref<Node>& child) {
    const auto zOf = [](const Ref<Node>& node) { return node->z_; };
    // The upper bound lies after the equals: a child of z 0 added to z 0, 0, 5 goes to index 2.
    children_.insert(std::ranges::upper_bound(children_, child->z_, {}, zOf), child);
}

void Node::remove() {
    if (!parent_) {
        return;
    }
    // The parent may hold the last reference, while this node's own code, such as an action that
    // removes it, is still running.
    director().scheduler().keepUntilFrameEnd(*this);
    leave();
    // Its own exit handler may have removed it already.
    if (parent_) {
        std::erase(std::exchange(parent_, nullptr)->children_, this);
    }
}

void Node::removeChild(int tag) {
    if (Node* found = child(tag)) {
        found->remove();
    }
}

void Node::removeChildren() {
    // The list is read afresh each time, so children that an exit handler adds are removed as
    // well.
    while (!children_.empty()) {
        children_.back()->remove();
    }
}

Node* Node::child(int tag) const {
    const auto found =
        std::ranges::find_if(children_, [tag](const Ref<Node>& node) { return node->tag_ == tag; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::walk(const std::function<void(Node&, int)>& visit, int depth) {
    std::size_t next = 0;
    for (; next < children_.size() && children_[next]->z_ < 0; ++next) {
        children_[next]->walk(visit, depth + 1);
    }
    visit(*this, depth);
    for (; next < children_.size(); ++next) {
        children_[next]->walk(visit, depth + 1);
    }
}

void Node::setZ(int z) {
    z_ = z;
    if (parent_) {
        // Erasing the node drops its parent's reference, so this one keeps it alive until it is
        // back in the list.
        const Ref<Node> held(this);
        std::erase(parent_->children_, this);
        parent_->insertChild(held);
    }
}

// Handlers may add and remove any node, this one included. Each of the three passes below
// therefore works on a copy of the children, and checks its ground again after every call.

void Node::enter() {
    if (std::exchange(onStage_, true)) {
        return;
    }
    // A layer registers here before its children enter. Among equal priorities the later one is
    // asked first, so child layers get a touch before their parent.
    stageChanged();
    director().scheduler().schedule(*this);
    for (const Ref<Node>& child : std::vector(children_)) {
        // An earlier child's handler may have removed this child or taken this node off the stage.
        if (onStage_ && child->parent_ == this) {
            child->enter();
        }
    }
    if (onStage_) {
        onEnter();
    }
}

void Node::becomeReady() {
    // The flag is set before the children are told, so a child that a handler adds during the pass
    // is made ready by `adopt`, although it is not in the copy.
    if (!onStage_ || std::exchange(ready_, true)) {
        return;
    }
    for (const Ref<Node>& child : std::vector(children_)) {
        child->becomeReady();
    }
    if (onStage_) {
        onReady();
    }
}

void Node::leave() {
    // An exit handler that removes its own node comes back here and returns at once; that inner
    // `remove` then unlinks the node, and the outer one finds no parent.
    if (std::exchange(leaving_, true)) {
        return;
    }
    if (onStage_) {
        onExit();
    }
    for (const Ref<Node>& child : std::vector(children_)) {
        if (child->parent_ == this) {
            child->leave();
        }
    }
    stopActions();
    stopUpdates();
    leaving_ = false;
    ready_ = false;
    if (std::exchange(onStage_, false)) {
        stageChanged();
    }
}

// A box of 100 by 50 with anchor (0.5, 0.5) and scale 2 has its pivot at (50, 25), and the scaled
// shift is (100, 50). At position (200, 100) its corner lands on (100, 50). Placed by the corner,
// it lands on (150, 75) instead: the centre stays at (250, 125), where it is at scale 1.
Transform Node::toParentTransform() const {
    Vec2 xAxis{mirrored_ ? -scale_.x : scale_.x, 0};
    Vec2 yAxis{0, scale_.y};
    if (rotation_ != 0) {
        const float sine = std::sin(glm::radians(rotation_));
        const float cosine = std::cos(glm::radians(rotation_));
        // With y pointing up, these signs turn clockwise: at 90 degrees the x axis points to (0,
        // -1).
        xAxis = xAxis.x * Vec2{cosine, -sine};
        yAxis = yAxis.y * Vec2{sine, cosine};
    }
    const Vec2 pivot = anchor_ * size_;
    const Vec2 shift = xAxis * pivot.x + yAxis * pivot.y;
    const Vec2 origin = position_ + (placedByCorner_ ? pivot - shift : -shift);
    return {glm::vec3(xAxis, 0), glm::vec3(yAxis, 0), glm::vec3(origin, 1)};
}

Transform Node::toWindowTransform() const {
    return parent_ ? parent_->toWindowTransform() * toParentTransform() : toParentTransform();
}

Rect Node::bounds() const {
    return apply(toParentTransform(), Rect::at({0, 0}, size_));
}

Rect Node::windowBounds() const {
    return apply(toWindowTransform(), Rect::at({0, 0}, size_));
}

Vec2 Node::toWindow(Vec2 localPoint) const {
    return apply(toWindowTransform(), localPoint);
}

Vec2 Node::toLocal(Vec2 windowPoint) const {
    return apply(glm::inverse(toWindowTransform()), windowPoint);
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity) {
    // Clamping comes before the value is narrowed to a byte, which would wrap.
    opacity_ = std::clamp(opacity, 0, kOpaque);
}

void Node::render(Renderer& renderer, const Transform& parentToWindow) {
    if (visible_) {
        drawTree(renderer, parentToWindow * toParentTransform());
    }
}

void Node::drawTree(Renderer& renderer, const Transform& toWindow) {
    // Drawing starts at the last visible child that covers the window. If children of z -1, 0, 3
    // and 5 include a covering one at 3, just 3 and 5 are drawn. The loops hold iterators into the
    // list, so nothing drawn here may add or remove children of this node.
    auto next = children_.begin();
    const auto cover = std::find_if(children_.rbegin(), children_.rend(), [](const auto& child) {
        return child->isVisible() && child->coversWindow();
    });
    if (cover != children_.rend()) {
        next = std::prev(cover.base());
    }
    // A covering child with a negative z lies behind this node, whose own picture is then still
    // needed.
    const bool drawsItself = cover == children_.rend() || (*next)->z_ < 0;
    for (; next != children_.end() && (*next)->z_ < 0; ++next) {
        (*next)->render(renderer, toWindow);
    }
    if (drawsItself) {
        draw(renderer, toWindow);
    }
    for (; next != children_.end(); ++next) {
        (*next)->render(renderer, toWindow);
    }
}

void Node::run(Action action) {
    actions_.push_back(std::make_unique<RunningAction>(std::move(action)));
    director().scheduler().schedule(*this);
}

void Node::stopActions() {
    // One of them may be the caller, so a scheduled node's actions are dropped by the scheduler.
    for (const auto& running : actions_) {
        running->over = true;
    }
    if (!scheduled_) {
        actions_.clear();
    }
}

bool Node::hasActions() const {
    // Stopped actions may still be in the list, so the flag counts and not the list's length.
    return std::ranges::any_of(actions_, [](const auto& running) { return !running->over; });
}

void Node::startUpdates() {
    updating_ = true;
    director().scheduler().schedule(*this);
}

}  // namespace engine
