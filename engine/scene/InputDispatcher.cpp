/*
 * Passes the touches of one finger, and the back key, to layers. touchDown() offers a touch to the
 * listeners in order of priority; those that accept it become claimants and are told of its moves
 * and its end. Handlers may change the lists while they run, so the loops walk a snapshot that
 * keeps the layers alive, and skip a layer that has left the live list.
 */
#include "engine/scene/InputDispatcher.h"

#include <algorithm>

namespace engine {
namespace {

bool contains(const std::vector<Layer*>& layers, const Layer* layer) {
    return std::ranges::find(layers, layer) != layers.end();
}

/// A list that stays whole while the handlers change the original.
std::vector<Ref<Layer>> snapshot(const std::vector<Layer*>& layers) {
    return {layers.begin(), layers.end()};
}

}  // namespace

void InputDispatcher::addTouchListener(Layer& layer) {
    std::erase(touchListeners_, &layer);
    // A layer goes in front of others with its priority, so the latest is asked first: a new 5
    // added to 0, 5, 5 lands at index 1.
    const auto firstNotBefore =
        std::ranges::lower_bound(touchListeners_, layer.touchPriority_, {}, &Layer::touchPriority_);
    touchListeners_.insert(firstNotBefore, &layer);
}

void InputDispatcher::removeTouchListener(Layer& layer) {
    std::erase(touchListeners_, &layer);
    // Dropping the claim as well means that a removed layer hears no more of a touch in progress.
    std::erase(claimants_, &layer);
}

void InputDispatcher::addBackKeyListener(Layer& layer) {
    removeBackKeyListener(layer);
    backKeyListeners_.push_back(&layer);
}

void InputDispatcher::removeBackKeyListener(Layer& layer) {
    std::erase(backKeyListeners_, &layer);
}

void InputDispatcher::touchDown(Vec2 point, int finger) {
    if (finger_ && finger_ != finger) {
        return;
    }
    // If the same finger comes down again with no end reported, the earlier claimants are told of
    // a cancel before the new touch begins.
    touchCancel();
    finger_ = finger;
    touch_ = {point, point, point};
    for (const Ref<Layer>& layer : snapshot(touchListeners_)) {
        if (!contains(touchListeners_, layer.get()) || !layer->onTouchBegan(touch_)) {
            continue;
        }
        // The handler may have removed its own layer. It then gets no claim, but can still swallow
        // the touch below.
        if (contains(touchListeners_, layer.get())) {
            claimants_.push_back(layer.get());
        }
        if (layer->touchClaim_ == TouchClaim::Swallow) {
            break;
        }
    }
}

void InputDispatcher::touchMove(Vec2 point, int finger) {
    if (finger_ == finger) {
        moveFinger(point);
        tellClaimants(&Layer::onTouchMoved);
    }
}

void InputDispatcher::touchUp(Vec2 point, int finger) {
    if (finger_ == finger) {
        finger_.reset();
        moveFinger(point);
        tellClaimants(&Layer::onTouchEnded);
        claimants_.clear();
    }
}

void InputDispatcher::touchCancel() {
    finger_.reset();
    tellClaimants(&Layer::onTouchCancelled);
    claimants_.clear();
}

void InputDispatcher::pressBack() {
    for (const Ref<Layer>& layer : snapshot(backKeyListeners_)) {
        if (contains(backKeyListeners_, layer.get())) {
            layer->onBackKey();
        }
    }
}

void InputDispatcher::moveFinger(Vec2 point) {
    // A move from (1, 1) to (4, 1) leaves (1, 1) as the previous point.
    touch_.previous = std::exchange(touch_.point, point);
}

void InputDispatcher::tellClaimants(void (Layer::*event)(const Touch&)) {
    for (const Ref<Layer>& layer : snapshot(claimants_)) {
        if (contains(claimants_, layer.get())) {
            (layer.get()->*event)(touch_);
        }
    }
}

}  // namespace engine
