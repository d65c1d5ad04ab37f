/// The element of the scene tree: a box with a place, children, actions and per-frame updates.
///
///     Sprite* coin = add(make<Sprite>("coin.png"), kCoinZ, kCoinTag);
///     coin->setPosition({320, 480});
///
/// A parent owns its children, so a plain pointer to a child is good until the end of the frame
/// in which the child is removed. Hold a `Ref` to a node that may be removed behind your back.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Renderer;
struct RunningAction;

class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    // The tree.

    /// Adds a child, which enters at once when this node is on the stage. Children draw by z,
    /// then in the order added; those with a negative z draw behind this node.
    template <class T>
    T* add(const Ref<T>& child, int z = 0) {
        adopt(child.get(), z);
        return child.get();
    }
    template <class T>
    T* add(const Ref<T>& child, int z, int tag) {
        child->setTag(tag);
        return add(child, z);
    }
    /// Takes this node out of its parent, if it has one, and stops the actions and updates of
    /// the node and of everything in it. It lives to the end of the frame.
    void remove();
    /// Removes the first child with the tag, if there is one.
    void removeChild(int tag);
    void removeChildren();

    Node* parent() const { return parent_; }
    /// In drawing order.
    const std::vector<Ref<Node>>& children() const { return children_; }
    /// The first child with the tag in drawing order, or null.
    Node* child(int tag) const;
    /// The same, and null as well when that child is not a `T`.
    template <class T>
    T* child(int tag) const {
        return dynamic_cast<T*>(child(tag));
    }
    /// Visits this node (depth 0) and everything in it in drawing order, hidden nodes included.
    void walk(const std::function<void(Node&, int depth)>& visit, int depth = 0);

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int z() const { return z_; }
    /// Moves the node behind or before its siblings; it becomes the last of its z.
    void setZ(int z);
    bool isOnStage() const { return onStage_; }

    // The place. Children are placed from the lower left corner of the node's box.

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }

    /// The point of the box, in fractions of its size, that lies at the position and about which
    /// the node scales and turns. (0, 0) for a plain node; pictures and labels have (0.5, 0.5).
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }

    /// The size of the box before scaling.
    Vec2 size() const { return size_; }
    float width() const { return size_.x; }
    float height() const { return size_.y; }
    void setSize(Vec2 size) { size_ = size; }

    Vec2 scale() const { return scale_; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(Vec2 scale) { scale_ = scale; }
    /// Clockwise, in degrees.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// Turns the node half round about the vertical axis through its anchor.
    void setMirrored(bool mirrored) { mirrored_ = mirrored; }
    bool isMirrored() const { return mirrored_; }

    /// The scaled and turned box in the parent's space, and in the window's.
    Rect bounds() const;
    Rect windowBounds() const;
    Transform toParentTransform() const;
    Vec2 toWindow(Vec2 localPoint) const;
    Vec2 toLocal(Vec2 windowPoint) const;

    // The look. Opacity and colour belong to the node alone, not to its children.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// False when the node or one of its ancestors is hidden.
    bool isShown() const;
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);
    Colour colour() const { return colour_; }
    void setColour(Colour colour) { colour_ = colour; }

    /// Draws the node and its children inside a space. Only a node that draws nodes which are
    /// not its children needs to call this, from its `draw`.
    void render(Renderer& renderer, const Transform& parentToWindow);

    // Time. Actions and updates run only while the node is on the stage, and end when it leaves.

    void run(Action action);
    void stopActions();
    bool hasActions() const;
    /// Has `update` called once a frame, after that frame's actions.
    void startUpdates();
    void stopUpdates() { updating_ = false; }

protected:
    /// The node has come onto the stage, after the children that it had by then.
    virtual void onEnter() {}
    /// The transition that brought its scene has finished; right after `onEnter` when none runs.
    virtual void onReady() {}
    /// The node is leaving the stage, before its children.
    virtual void onExit() {}
    virtual void update(float /*seconds*/) {}
    /// Draws the node's own picture.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWindow*/) {}
    /// Draws the node and its children; nodes that clip wrap this. What a child that covers the
    /// window hides is not drawn.
    virtual void drawTree(Renderer& renderer, const Transform& toWindow);
    /// Whether the node, shown, hides the whole window behind opaque pixels.
    virtual bool coversWindow() const { return false; }

    /// Makes the position that of the box's lower left corner, whatever the anchor.
    void placeByCorner() { placedByCorner_ = true; }

private:
    friend class Layer;
    friend class Scene;
    friend class Scheduler;
    friend class Stage;

    void adopt(Node* child, int z);
    void insertChild(const Ref<Node>& child);
    void enter();
    void becomeReady();
    void leave();
    /// Lets layers join and leave the input dispatch, whatever their subclasses override.
    virtual void stageChanged() {}

    Transform toWindowTransform() const;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<std::unique_ptr<RunningAction>> actions_;
    Vec2 position_{0, 0};
    Vec2 anchor_{0, 0};
    Vec2 size_{0, 0};
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    int tag_ = kNoTag;
    int z_ = 0;
    Colour colour_;
    std::uint8_t opacity_ = kOpaque;
    bool visible_ = true;
    bool mirrored_ = false;
    bool placedByCorner_ = false;
    bool onStage_ = false;
    bool ready_ = false;
    bool leaving_ = false;
    bool updating_ = false;
    bool scheduled_ = false;
};

}  // namespace engine
