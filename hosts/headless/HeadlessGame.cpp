/*
 * Runs the whole game on a director that is stepped by hand. Construction seeds the random
 * numbers, sizes the view and launches the application; each step then advances the game by one
 * frame interval. Values set before the first foreground frame go to the store at once and are
 * also kept aside, so that finishStart can write them again over whatever that frame stored.
 */
#include "hosts/headless/HeadlessGame.h"

#include <utility>

#include "Classes/comm/GameApplication.h"
#include "Classes/comm/GameManager.h"
#include "engine/core/Random.h"

std::filesystem::path builtContentFolder() {
    return STORMHOLLOW_CONTENT_DIR;
}

namespace {

std::function<engine::CalendarDay()> calendar(std::optional<engine::CalendarDay> fixedDay) {
    if (!fixedDay) {
        return engine::systemToday;
    }
    return [day = *fixedDay] { return day; };
}

}  // namespace

HeadlessGame::HeadlessGame(const GameOptions& options)
    : store_(options.saveFolder),
      audio_(options.contentFolder),
      http_(options.patience),
      director_({.contentFolder = options.contentFolder,
                 .language = options.language,
                 .dateUrl = options.dateUrl,
                 .today = calendar(options.today),
                 .store = &store_,
                 .audio = &audio_,
                 .http = &http_,
                 .java = &java_}) {
    // Must precede the launch, so that numbers drawn while launching already follow the seed.
    engine::seedRandom(options.seed);
    director_.resize(kWidth, kHeight);
    director_.launch(std::make_unique<GameApplication>());
}

void HeadlessGame::step() {
    // A step taken in the background does not count as the start, so values set after it are still
    // kept.
    started_ = started_ || !director_.isInBackground();
    director_.step(director_.frameInterval());
}

void HeadlessGame::set(const std::string& key, engine::StoredValue value) {
    store_.set(key, value);
    if (!started_) {
        setBeforeStart_.insert_or_assign(key, value);
    }
}

void HeadlessGame::finishStart() {
    if (started_) {
        return;
    }
    step();
    // The loop walks over the values taken out of the member, because set may insert into
    // setBeforeStart_ again while started_ is still false.
    for (const auto& [key, value] : std::exchange(setBeforeStart_, {})) {
        set(key, value);
    }
}

int HeadlessGame::draw() {
    const int drawCalls = director_.draw();
    context_.finish();
    return drawCalls;
}

Screenshot HeadlessGame::screenshot() {
    director_.draw();
    return context_.capture();
}

void HeadlessGame::recreateContext() {
    // The new context must exist before the director makes its graphics in it.
    context_.recreate();
    director_.recreateGraphics();
}

int HeadlessGame::sceneId() const {
    return GameManager::sharedGameManager()->getCurrentScene();
}
