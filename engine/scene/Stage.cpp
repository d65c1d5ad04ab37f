/*
 * Moves from one scene to the next: a request waits in requested_ until switchScene enters the new
 * scene, and the old one stays in outgoing_ while a fade runs. A scene takes the stage only once
 * no fade covers it, and scenes depart through dismiss, which has them leave before letting go.
 */
#include "engine/scene/Stage.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/actions/ActionStep.h"
#include "engine/actions/Scheduler.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/InputDispatcher.h"

namespace engine {

void Stage::request(const Ref<Scene>& scene, std::optional<Fade> fade) {
    requested_ = scene;
    requestedFade_ = scene_ ? fade : std::nullopt;
    if (!scene_ && !outgoing_) {
        switchScene();
    }
}

void Stage::advance(float seconds) {
    // A scene that is replaced before then never hears it.
    if (scene_ && !fade_ && !requested_) {
        scene_->callReadyHandler();
    }
    if (fade_) {
        faded_ += seconds;
        // A request cuts the fade short; the scene that it brought is then never ready.
        if (requested_ || faded_ + kTimeTolerance >= fade_->seconds) {
            fade_.reset();
            // Must come before switchScene, which overwrites outgoing_ and would drop this scene
            // without its leave().
            dismiss(outgoing_);
            // Tested again, since the leaving scene may have made a request.
            if (!requested_) {
                scene_->takeTheStage();
                return;
            }
        }
    }
    if (requested_) {
        switchScene();
    }
}

void Stage::switchScene() {
    director().input().touchCancel();
    // requested_ is emptied before enter() runs, so a request made in there is kept for the next
    // advance.
    outgoing_ = std::exchange(scene_, std::exchange(requested_, nullptr));
    fade_ = requestedFade_;
    faded_ = 0;
    if (!fade_) {
        dismiss(outgoing_);
    }
    scene_->enter();
    if (!fade_) {
        scene_->takeTheStage();
    }
}

void Stage::dismiss(Ref<Scene>& scene) {
    if (scene) {
        scene->leave();
        scene = nullptr;
        director().scheduler().releaseRemoved();
    }
}

void Stage::draw(Renderer& renderer) const {
    const Transform identity(1);
    if (fade_) {
        const float progress = fade_->seconds > 0 ? faded_ / fade_->seconds : 1;
        (progress < 0.5F ? outgoing_ : scene_)->render(renderer, identity);
        // Full at half time, when the scenes change over: progress 0.25 and 0.75 both give 0.5.
        const float cover = 1 - std::abs(2 * progress - 1);
        renderer.fill(Rect::at({0, 0}, windowSize()), identity,
                      {fade_->colour, static_cast<int>(std::lround(cover * kOpaque))});
    } else if (scene_) {
        scene_->render(renderer, identity);
    }
}

void Stage::clear() {
    director().input().touchCancel();
    fade_.reset();
    dismiss(outgoing_);
    dismiss(scene_);
    // Comes last, to drop a request that a leaving scene made as well.
    requested_ = nullptr;
}

}  // namespace engine
