/*
 * Ties layers and scenes to the stage. A request to listen is kept as a flag, and `stageChanged`
 * turns the flags into registrations with the director's input dispatcher on entry and withdraws
 * them on exit. A scene holds its ready handler back until it has taken the stage.
 */
#include "engine/scene/Layer.h"

#include <utility>

#include "engine/Director.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/InputDispatcher.h"

namespace engine {

Scene::Scene() {
    setSize(windowSize());
}

void Scene::takeTheStage() {
    becomeReady();
    isReady_ = true;
}

void Scene::callReadyHandler() {
    if (!isReady_) {
        return;
    }
    // The handler is taken out before it runs, so it runs once, and one that it sets itself is
    // kept.
    if (const auto handler = std::exchange(readyHandler_, nullptr)) {
        handler();
    }
}

Ref<Scene> sceneOf(const Ref<Node>& layer) {
    auto scene = make<Scene>();
    scene->add(layer);
    return scene;
}

Layer::Layer() {
    setSize(windowSize());
    setAnchor({0.5F, 0.5F});
    placeByCorner();
}

void Layer::listenToTouches(int priority, TouchClaim claim) {
    touchPriority_ = priority;
    touchClaim_ = claim;
    takesTouches_ = true;
    if (isOnStage()) {
        director().input().addTouchListener(*this);
    }
}

void Layer::listenToBackKey() {
    takesBackKey_ = true;
    if (isOnStage()) {
        director().input().addBackKeyListener(*this);
    }
}

void Layer::stageChanged() {
    InputDispatcher& input = director().input();
    // The flags outlive the exit, so a layer that enters again registers again.
    if (!isOnStage()) {
        input.removeTouchListener(*this);
        input.removeBackKeyListener(*this);
        return;
    }
    if (takesTouches_) {
        input.addTouchListener(*this);
    }
    if (takesBackKey_) {
        input.addBackKeyListener(*this);
    }
}

ColourLayer::ColourLayer(Colour colour, int opacity) {
    setColour(colour);
    setOpacity(opacity);
}

void ColourLayer::draw(Renderer& renderer, const Transform& toWindow) {
    renderer.fill(Rect::at({0, 0}, size()), toWindow, {colour(), opacity()});
}

}  // namespace engine
