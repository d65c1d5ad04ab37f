/*
 * Runs the whole game in one object. It owns the store, the sound, the HTTP and the Java side, and
 * lends their addresses to the director, so they have to last as long as the director uses them.
 */
#include "tools/drive/HeadlessGame.h"

#include "Classes/comm/GameApplication.h"
#include "Classes/comm/GameManager.h"
#include "engine/core/Random.h"

std::filesystem::path builtContentFolder() {
    return STORMHOLLOW_CONTENT_DIR;
}

HeadlessGame::HeadlessGame(const GameOptions& options)
    : store_(options.saveFolder),
      audio_(options.contentFolder),
      http_(options.patience),
      director_({.contentFolder = options.contentFolder,
                 .language = options.language,
                 .dateUrl = options.dateUrl,
                 .store = &store_,
                 .audio = &audio_,
                 .http = &http_,
                 .java = &java_}) {
    // Seeded before the launch, so that random numbers drawn while the game starts also follow
    // from the seed.
    engine::seedRandom(options.seed);
    director_.resize(kWidth, kHeight);
    director_.launch(std::make_unique<GameApplication>());
}

void HeadlessGame::step() {
    director_.step(director_.frameInterval());
}

int HeadlessGame::draw() {
    const int drawCalls = director_.draw();
    context_.finish();
    return drawCalls;
}

Screenshot HeadlessGame::screenshot() {
    // Draws without a step, so the picture shows the present state and does not move the game on.
    director_.draw();
    return context_.capture();
}

int HeadlessGame::sceneId() const {
    return GameManager::sharedGameManager()->getCurrentScene();
}
