/*
 * Plays the large announcements over the battle by adding nodes with timed action sequences. A
 * knock-out shows either two letters or a passing banner, together with a tally, and the victory
 * shows bursts of rays behind a skeleton animation. knockOut and victory return a time at once and
 * do not wait, so the caller has to hold the fight back for that long. prepareGlyphs and prefetch
 * only load ahead what these moments will need.
 */
#include "Classes/battle/effects/Fanfares.h"

#include <fmt/core.h>

#include "Classes/battle/BattleIds.h"
#include "Classes/comm/Widgets.h"
#include "Classes/comm/spriter/ScmlNode.h"
#include "Classes/comm/spriter/SpriterDataManager.h"
#include "engine/Assets.h"

using namespace engine;

namespace fanfares {
namespace {

constexpr TextStyle kTallyStyle{25, colours::kAmber};

constexpr float kSlideSeconds = 0.5f;
constexpr float kLettersStay = 2;
constexpr float kLettersLeave = 0.3f;
constexpr float kStageMiddleY = 852.5f;

constexpr const char* kVictorySkeleton = "zhujiemiandonghua.scml";
constexpr const char* kLetterK = "game_K.png";
constexpr const char* kLetterO = "game_O.png";
constexpr const char* kKnockOutBanner = "game_ko_bg.png";
constexpr float kRaysStartAt = 0.4f;
constexpr int kRedRays = 5;
constexpr float kFlashSeconds = 0.7f;

/// Slides in to `middle`, rests there, and slides out to `end` for good.
Action passBy(Vec2 middle, Vec2 end) {
    // The whole pass takes three times kSlideSeconds, which is 1.5 seconds.
    return sequence(moveTo(kSlideSeconds, middle), delay(kSlideSeconds), moveTo(kSlideSeconds, end),
                    removeSelf());
}

/// `side` is -1 for the left letter and 1 for the right one.
void stampLetter(Node& letters, const char* file, float side, float wait) {
    Sprite* letter = letters.add(make<Sprite>(assets().picture(file)));
    // Half a letter's width to either side makes the two meet at the window's centre.
    letter->setPosition({windowCentre().x + side * letter->width() / 2, kStageMiddleY});
    letter->setScale(6.0f);
    letter->setOpacity(0);
    // The letter waits unseen at six times its size, then drops in and settles within 0.6 seconds.
    // K waits 0.2 and is at rest at 0.8, just when O begins; O rests at 1.4, well before both
    // leave at 2.
    letter->run(sequence(delay(wait), together(scaleTo(0.1f, 0.7f), fadeIn(0.1f)),
                         scaleTo(0.3f, 1.1f), scaleTo(0.2f, 1.0f)));
}

float showLetters(Node& battle) {
    Node* letters = battle.add(make<Node>(), depth::kKnockOut);
    stampLetter(*letters, kLetterK, -1, 0.2f);
    stampLetter(*letters, kLetterO, 1, 0.8f);
    // The letters are children of one node that starts at the origin, so a single move by the
    // window's width carries both away.
    letters->run(
        sequence(delay(kLettersStay), moveTo(kLettersLeave, {windowSize().x, 0}), removeSelf()));
    return kLettersStay + kLettersLeave;
}

float showBanner(Node& battle) {
    Sprite* banner = battle.add(make<Sprite>(assets().picture(kKnockOutBanner)), depth::kKnockOut);
    const float y = windowSize().y - 1.5f * banner->height();
    banner->setPosition({-banner->width() / 2, y});
    banner->run(passBy({windowCentre().x, y}, {windowSize().x + banner->width() / 2, y}));
    // This is the moment at which the banner starts to slide out, not the end of its pass: the
    // fight may go on after 1 second, while the banner is gone after 1.5.
    return 2 * kSlideSeconds;
}

void showTally(Node& battle, int fallen, int monsters) {
    Sprite* box = addSprite(battle, "game_ko_kuang.png", {}, depth::kKnockOut);
    Label* tally =
        addLabel(battle, fmt::format("{}/{}", fallen, monsters), kTallyStyle, {}, depth::kKnockOut);
    // Box and text start centred half a box above the window's top, just out of sight. They come
    // down by one box height, to lie flush with the edge, and share the same path so that the text
    // stays on its box.
    const Vec2 hidden{windowCentre().x, windowSize().y + box->height() / 2};
    for (Node* part : std::initializer_list<Node*>{box, tally}) {
        part->setPosition(hidden);
        part->run(passBy(hidden - Vec2{0, box->height()}, hidden));
    }
}

Sprite& addRays(Node& battle, const char* frame) {
    Sprite* rays = addSprite(battle, frame, windowCentre() + Vec2{0, 80}, depth::kVictory);
    rays->setScale(0.2f);
    return *rays;
}

}  // namespace

void prepareGlyphs() {
    prepareNumbers(kTallyStyle);
}

float knockOut(Node& battle, int fallen, int monsters) {
    // With 2 of 3 monsters down the banner passes and the result is 1 second; with 3 of 3 the
    // letters come and it is 2.3.
    const float seconds = fallen == monsters ? showLetters(battle) : showBanner(battle);
    showTally(battle, fallen, monsters);
    return seconds;
}

float victory(Node& battle) {
    for (int ring = 0; ring < kRedRays; ++ring) {
        // The rings start 0.07 seconds apart, at 0.4 to 0.68. Each lives 0.6 seconds after its
        // start, as the fade outlasts the growth, so the last is gone at 1.28.
        addRays(battle, "win_guang_hong.png")
            .run(sequence(delay(kRaysStartAt + 0.07f * static_cast<float>(ring)),
                          scaleTo(0.1f, 1.0f), together(scaleTo(0.4f, 5.0f), fadeOut(0.5f)),
                          removeSelf()));
    }
    // Unlike the red rings this one has no removeSelf(), and so it stays behind the emblem.
    addRays(battle, "win_guang_huang.png").run(sequence(delay(kRaysStartAt), scaleTo(0.3f, 1.0f)));

    // The skeleton goes into the cache before the node that names it is made.
    SpriterDataManager::sharedSpriterDataManager()->addSpriterCache(kVictorySkeleton);
    ScmlNode* emblem = battle.add(make<ScmlNode>(kVictorySkeleton, true), depth::kVictory);
    emblem->setPosition(windowCentre());
    emblem->setImageScale(0.4f);
    emblem->PlayAnimator(0, false);
    return emblem->getAnimateTimeLength(0) + kRaysStartAt;
}

void prefetch() {
    SpriterDataManager::sharedSpriterDataManager()->prefetchSpriterCache(kVictorySkeleton);
    for (const char* picture : {kLetterK, kLetterO, kKnockOutBanner}) {
        assets().prefetchTexture(picture);
    }
}

void flashRed(Node& battle) {
    addPanel(battle, "img_nearly_die.png", {}, windowSize(), windowCentre(), depth::kRedFlash)
        ->run(sequence(delay(kFlashSeconds), removeSelf()));
}

}  // namespace fanfares
