#include "engine/Director.h"

#include <algorithm>
#include <cassert>
#include <glm/common.hpp>

#include "engine/Assets.h"
#include "engine/actions/Scheduler.h"
#include "engine/core/Heap.h"
#include "engine/files/Loader.h"
#include "engine/graphics/GpuResource.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Http.h"
#include "engine/scene/InputDispatcher.h"
#include "engine/scene/Stage.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

std::atomic<Director*> livingDirector = nullptr;

/// Pictures are decoded on the loader's workers and their pixels freed on the game thread once
/// sent. glibc raises its threshold for mapping large blocks to the largest block freed, after
/// which such buffers come from the workers' own arenas and stay there when freed: that held some
/// 25 MB more at the peak of a run through every screen. Below this size, blocks are not mapped.
void keepLargeBlocksMapped() {
    constexpr int kMappedFrom = 128 * 1024;
    mapBlocksFrom(kMappedFrom);
}

}  // namespace

Director& director() {
    assert(livingDirector != nullptr);
    return *livingDirector;
}

const Services& services() {
    return director().services();
}

Assets& assets() {
    return director().assets();
}

Loader& loader() {
    return director().loader();
}

Vec2 windowSize() {
    return director().designSize();
}

Director::Director(Services services)
    : services_(std::move(services)),
      renderer_(std::make_unique<Renderer>()),
      loader_(std::make_unique<Loader>(services_.loaderWorkers < 0 ? Loader::defaultWorkers()
                                                                   : services_.loaderWorkers)),
      assets_(std::make_unique<Assets>()),
      scheduler_(std::make_unique<Scheduler>()),
      input_(std::make_unique<InputDispatcher>()),
      stage_(std::make_unique<Stage>()) {
    assert(livingDirector == nullptr);
    livingDirector = this;
    keepLargeBlocksMapped();
}

Director::~Director() {
    // Nodes call on the director as they leave and die, so they all go before its parts do.
    stage_->clear();
    if (services_.http) {
        services_.http->cancelAll();
    }
    scheduler_->releaseRemoved();
    application_.reset();
    assets_->dropPrefetches();
    // Its workers read files through the services, so they stop while the director still lives.
    loader_.reset();
    livingDirector = nullptr;
}

void Director::launch(std::unique_ptr<Application> application) {
    application_ = std::move(application);
    application_->launched();
}

void Director::resize(int width, int height) {
    surfaceSize_ = {width, height};
    assets_->fonts().setPixelsPerPoint(viewport().width / designSize_.x);
}

void Director::setDesignSize(Vec2 size) {
    designSize_ = size;
    assets_->fonts().setPixelsPerPoint(viewport().width / designSize_.x);
}

Rect Director::viewport() const {
    if (surfaceSize_.x <= 0 || surfaceSize_.y <= 0) {
        return Rect::at({0, 0}, designSize_);
    }
    const Vec2 fit = surfaceSize_ / designSize_;
    const Vec2 size = glm::max(glm::round(designSize_ * std::min(fit.x, fit.y)), 1.0F);
    return Rect::at(glm::floor((surfaceSize_ - size) * 0.5F), size);
}

Vec2 Director::toDesignPoint(Vec2 pixel) const {
    const Rect area = viewport();
    const Vec2 fromLowerLeft{pixel.x, std::max(surfaceSize_.y, area.height) - pixel.y};
    return (fromLowerLeft - area.origin()) / area.size() * designSize_;
}

void Director::step(float seconds) {
    if (inBackground_) {
        return;
    }
    scheduler_->beginFrame();
    stage_->advance(seconds);
    if (services_.http) {
        services_.http->poll();
    }
    scheduler_->advance(seconds);
    scheduler_->releaseRemoved();
    assets_->sendFinishedPictures();
}

int Director::draw() {
    assets_->fonts().uploadGlyphs();
    renderer_->beginFrame(viewport(), designSize_);
    stage_->draw(*renderer_);
    return renderer_->endFrame();
}

void Director::recreateGraphics() {
    GpuResource::remakeAll();
}

bool Director::drawsInCurrentContext() const {
    return renderer_->isInCurrentContext();
}

void Director::readyShaders() {
    renderer_->readyShaders(viewport(), designSize_);
}

int Director::uploadsWhileDrawing() const {
    return renderer_->uploadsBetweenDraws();
}

bool Director::takesInput() const {
    return !inBackground_ && !stage_->isFading();
}

void Director::touchDown(Vec2 point, int finger) {
    if (takesInput()) {
        input_->touchDown(point, finger);
    }
}

void Director::touchMove(Vec2 point, int finger) {
    input_->touchMove(point, finger);
}

void Director::touchUp(Vec2 point, int finger) {
    input_->touchUp(point, finger);
}

void Director::touchCancel() {
    input_->touchCancel();
}

void Director::pressBack() {
    if (takesInput()) {
        input_->pressBack();
    }
}

void Director::enterBackground() {
    if (!std::exchange(inBackground_, true)) {
        input_->touchCancel();
        if (application_) {
            application_->enteredBackground();
        }
    }
}

void Director::enterForeground() {
    if (std::exchange(inBackground_, false) && application_) {
        application_->enteredForeground();
    }
}

void Director::runScene(const Ref<Scene>& scene) {
    stage_->request(scene, std::nullopt);
}

void Director::fadeToScene(const Ref<Scene>& scene, float seconds, Colour colour) {
    stage_->request(scene, Stage::Fade{seconds, colour});
}

Scene* Director::scene() const {
    return stage_->scene();
}

bool Director::isSwitchingScene() const {
    return stage_->isSwitching();
}

}  // namespace engine
