/// The won-fight screen's experience bar and level-ups.
#include "Classes/comm/Achievements.h"
#include "Classes/comm/Experience.h"
#include "Classes/comm/FrameEffect.h"
#include "Classes/comm/SoundManager.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/results/ExperienceBar.h"
#include "Classes/results/WinScene.h"
#include "engine/core/Log.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace {

constexpr float kFillSeconds = 1;
/// From the last step of the chain until the buttons react.
constexpr float kSettleSeconds = 2;

constexpr const char* kBannerFrame = "win_levelup.png";
constexpr int kBannerZ = 1;
/// The coin box has it too, but is not looked for until the banner has gone.
constexpr int kBannerTag = TAG_FINISH_JINBI_BOX;
constexpr int kEchoOpacity = 50;
constexpr FrameEffect kGlow{"win_levelup_guang_%d.png", 0, 5, 1.0f / 15};

Action riseAndVanish() {
    constexpr float kSeconds = 0.5f;
    return sequence(
        together(moveTo(kSeconds, {windowCentre().x, windowSize().y}), fadeTo(kSeconds, 0)),
        removeSelf());
}

/// A flash and sparks over the banner.
void animThree(Node& screen, Vec2 at) {
    kGlow.play(screen, at, kBannerZ);
    addParticles(screen, "leveluplizi.plist", at)->removeWhenFinished();
}

/// A faint copy of the banner flies ahead of it.
void animOne(Node& screen, Vec2 at) {
    Sprite* echo = addSprite(screen, kBannerFrame, at, kBannerZ);
    echo->setOpacity(kEchoOpacity);
    echo->run(riseAndVanish());
}

/// The banner dips and follows.
void animTwo(Node& banner) {
    banner.run(sequence(moveBy(0.2f, {0, -30}), riseAndVanish()));
}

}  // namespace

// Each step stores all the experience that is left, so closing the game half-way loses none.
void WinScene::shengji(int iExperience) {
    engine::log("iExperience=====--====={}", iExperience);
    // Only this level reaches its achievement, so the two are saved together.
    const UserDefault::Transaction oneSave;
    const ExperienceStep step = grantExperience(iExperience);
    experienceBar_->fillTo(step.fraction, kFillSeconds);
    if (!step.levelledUp) {
        run(sequence(delay(kSettleSeconds), call([this] { TouchAble(); })));
        return;
    }

    if (std::exchange(bLevelUpSound, false)) {
        announceLevelUp();
    }
    experienceBar_->showLevel(heroLevel());
    for (int id = ACHIEVE_HERO_LEVEL_10; id <= ACHIEVE_HERO_LEVEL_50; ++id) {
        achievements::set(static_cast<ACHIEVE_ID>(id), heroLevel(), this);
    }
    run(sequence(delay(kFillSeconds), call([this] {
                     experienceBar_->proSet();
                     shengji(0);
                 })));
}

void WinScene::announceLevelUp() {
    playEffect(sounds::kLevelUp);
    levelUpHint_->setVisible(true);

    const Vec2 rest{windowCentre().x, titleY_};
    Sprite* banner = addSprite(*this, kBannerFrame, {}, kBannerZ, kBannerTag);
    banner->setPosition({-banner->width() / 2, rest.y});
    banner->run(
        sequence(moveTo(0.8f, rest),
                 together(sequence(delay(0.7f), call([this, rest] { animThree(*this, rest); })),
                          sequence(delay(0.9f), call([this, rest] { animOne(*this, rest); })),
                          sequence(delay(1.3f), call([banner] { animTwo(*banner); })))));
}
