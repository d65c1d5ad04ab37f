/*
 * Shows the hero's level beside a bar of experience, with a head and optional sparkles that ride
 * on the end of the fill. The constructor starts from the hero's present level and fraction. After
 * that showFraction() sets the bar at once, fillTo() animates it from where it stands, and
 * showLevel() changes the number alone.
 */
#include "Classes/results/ExperienceBar.h"

#include <string>

#include "Classes/comm/Experience.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace {

constexpr float kFrameLeftOfCentre = 120;
/// The bar starts a little inside the level frame, so that the two look joined.
constexpr float kBarOverlap = 10;
constexpr int kFillZ = 2;

}  // namespace

ExperienceBar::ExperienceBar(float top, bool sparkling) {
    Sprite* frame = addSprite(*this, "finish_scene_level_kuang.png", {});
    frame->setPosition({windowCentre().x - kFrameLeftOfCentre, top - frame->height() / 2});
    lbHeroLevel = add(make<StripLabel>("", "num_level.png", Vec2(30, 40)));
    lbHeroLevel->setAnchor({0.5f, 0.5f});
    lbHeroLevel->setPosition(frame->position());

    spProTimerBg = addSprite(*this, "finish_scene_pro_kong.png", {});
    placeAfter(*spProTimerBg, *frame, -kBarOverlap);
    spProTimer = add(make<ProgressBar>("finish_scene_pro_fill.png"), kFillZ);
    spProTimer->setAnchor({0, 0});
    spProTimer->setPosition(spProTimerBg->bounds().origin());
    if (sparkling) {
        spProLizi = addParticles(*this, "lizi_win_scene_pro.plist", {}, kFillZ);
    }
    spProHead = addSprite(*this, "finish_scene_pro_head.png", {}, kFillZ);

    showLevel(heroLevel());
    // Also gives the head and the sparkles their first place, so it must come after both are made.
    showFraction(experienceFraction());
}

void ExperienceBar::showLevel(int level) {
    lbHeroLevel->setText(std::to_string(level));
}

void ExperienceBar::showFraction(float fraction) {
    // A fill still running would go on changing the bar after the new value is set.
    spProTimer->stopActions();
    spProTimer->setPercent(fraction * 100);
    for (Node* rider : riders()) {
        rider->stopActions();
        rider->setPosition(headAt(fraction));
    }
}

void ExperienceBar::fillTo(float fraction, float seconds) {
    spProTimer->run(progressTo(seconds, fraction * 100));
    for (Node* rider : riders()) {
        rider->run(moveTo(seconds, headAt(fraction)));
    }
}

std::vector<Node*> ExperienceBar::riders() const {
    return spProLizi ? std::vector<Node*>{spProHead, spProLizi} : std::vector<Node*>{spProHead};
}

// Expects a fraction from 0 to 1. With the bar at x 100 and 200 wide, 0.25 gives x 150.
Vec2 ExperienceBar::headAt(float fraction) const {
    const Rect bar = spProTimerBg->bounds();
    return {bar.x + bar.width * fraction, bar.centre().y};
}
