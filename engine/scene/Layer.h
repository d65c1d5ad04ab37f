/// Window-sized nodes: the scene at the root, and the layers that take input.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of what the director shows.
class Scene : public Node {
public:
    Scene();

    /// Called once the scene that it replaces has left, at the start of the frame after its nodes
    /// have heard that it is ready: that frame has built them already. Not called for a scene
    /// that another replaces before then.
    void setReadyHandler(std::function<void()> handler) { readyHandler_ = std::move(handler); }

private:
    friend class Stage;

    void takeTheStage();
    /// Calls the ready handler if the scene has become ready since.
    void callReadyHandler();

    std::function<void()> readyHandler_;
    bool isReady_ = false;
};

/// A new scene that holds one layer.
Ref<Scene> sceneOf(const Ref<Node>& layer);

/// The finger, in window points.
struct Touch {
    Vec2 point;
    /// Where it was at the event before this one, and where it went down.
    Vec2 previous;
    Vec2 start;
};

/// Whether a touch that a layer has claimed is still offered to the layers asked after it.
enum class TouchClaim { Swallow, Share };

/// A node of the window's size that is placed by its lower left corner and scales about its centre.
class Layer : public Node {
public:
    Layer();

    /// Receives touches while on the stage, hidden or not. The lower priority is asked first,
    /// and among equals the layer that registered last: at this call, or else as it enters.
    void listenToTouches(int priority, TouchClaim claim = TouchClaim::Swallow);
    /// Has `onBackKey` called while on the stage.
    void listenToBackKey();

protected:
    /// Returns true to claim the touch, and then hears of its moves and its end.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return true; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    /// Ends the touch in place of `onTouchEnded`; it must act on nothing.
    virtual void onTouchCancelled(const Touch& /*touch*/) {}
    virtual void onBackKey() {}

private:
    friend class InputDispatcher;

    void stageChanged() final;

    int touchPriority_ = 0;
    TouchClaim touchClaim_ = TouchClaim::Swallow;
    bool takesTouches_ = false;
    bool takesBackKey_ = false;
};

/// A layer filled with one colour.
class ColourLayer : public Layer {
public:
    ColourLayer(Colour colour, int opacity);

protected:
    void draw(Renderer& renderer, const Transform& toWindow) override;
};

}  // namespace engine
