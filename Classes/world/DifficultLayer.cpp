/*
 * Shows three difficulty buttons over a backdrop and starts the fight of the chosen one. The
 * constructor asks offerOf() about each difficulty and hands the answer to addButton(), which
 * picks the pictures and registers a press action for an open button. That action runs
 * startFight(), which takes the layer away and passes the stored area and entry to the game scene.
 */
#include "Classes/world/DifficultLayer.h"

#include <array>

#include "Classes/comm/CommFunc.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/comm/Widgets.h"
#include "Classes/world/Corners.h"

using namespace engine;

namespace {

// Indexed by difficulty, so the order has to match DIFF_EASY, DIFF_HARD, DIFF_HELL.
constexpr std::array kCaptions = {"btn_level_easy", "btn_level_hard", "btn_level_hell"};
/// In button heights.
constexpr float kPitch = 1.5F;
constexpr float kCaptionDrop = 7;
constexpr float kPulseSeconds = 0.4F;
constexpr float kPulseScale = 1.1F;

}  // namespace

Ref<DifficultLayer> DifficultLayer::create(int areaTag, int entry, int entryState) {
    return make<DifficultLayer>(areaTag, entry, entryState);
}

DifficultLayer::DifficultLayer(int areaTag, int entry, int entryState)
    : areaTag_(areaTag), entry_(entry) {
    addBackdrop();
    addBackButton(*this, buttons(), 0, TAG_DIFF_BACK, [this] {
        remove();
        playEffect(sounds::kButton);
    });
    const bool teaching = isFlagSet(keys::kTeaching);
    for (const DIFFICULTY difficulty : {DIFF_EASY, DIFF_HARD, DIFF_HELL}) {
        // With an entry state of 1, easy is won, hard is open and pulses, and hell is locked;
        // during teaching hard is locked as well and nothing pulses.
        addButton(difficulty, offerOf(difficulty, entryState, teaching));
    }
}

void DifficultLayer::addButton(DIFFICULTY difficulty, const DifficultyOffer& offer) {
    Sprite* button =
        addSprite(*this, offer.open ? "difficult_btn_open.png" : "difficult_btn_lock.png", {}, 0,
                  TAG_DIFF_EASY + difficulty);
    // Easy gives 1 and hell -1, which puts them 1.5 button heights above and below the window's
    // centre.
    const auto placesAboveHard = static_cast<float>(DIFF_HARD - difficulty);
    button->setPosition(windowCentre() + Vec2(0, placesAboveHard * kPitch * button->height()));

    const Vec2 middle = button->size() * 0.5F;
    addSprite(*button, offer.won ? "difficult_star_yes.png" : "difficult_star_no.png", middle);
    addLabel(*button, CommFunc::getLocalString(kCaptions.at(difficulty)), {30},
             middle - Vec2(0, kCaptionDrop));

    if (offer.open) {
        buttons().add(*button, "difficult_btn_chicked.png",
                      [this, difficulty] { startFight(difficulty); });
    }
    if (offer.suggested) {
        button->run(
            forever(sequence(scaleTo(kPulseSeconds, kPulseScale), scaleTo(kPulseSeconds, 1.0F))));
    }
}

void DifficultLayer::startFight(DIFFICULTY difficulty) {
    remove();
    GameManager::sharedGameManager()->runSceneWithID(SCENE_GAME, false, areaTag_, entry_,
                                                     difficulty);
    playEffect(sounds::kPass);
}
