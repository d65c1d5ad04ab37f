/// The won-fight screen's treasure boxes, whose coins and diamonds fly down to their amounts.
/// All of it is show: the rewards are stored before it begins.
#include <algorithm>

#include "Classes/comm/FrameEffect.h"
#include "Classes/results/WinScene.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

/// Smaller sums are shown at once.
constexpr int kFewestShoweredCoins = 11;
constexpr int kFlyingCoins = 20;
constexpr int kMostShoweredDiamonds = 10;

/// From the build until the boxes have landed and their treasure starts to fly.
constexpr float kShowerDelay = 2.3f;
constexpr float kThrowInterval = 0.1f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kBoxLingerSeconds = 0.5f;

constexpr int kBoxZ = 2;
constexpr int kBurstZ = 2;
constexpr int kFlyingZ = 20;
/// The coin box stands this far right of the amounts; the diamond box mirrors it.
constexpr float kBoxOffset = 80;
constexpr int kBurstSpread = 50;

struct Treasure {
    const char* frame;
    FrameEffect burst;    ///< where it lands (`animJinbiBack`, `animZuanshiBack`)
    float landingHeight;  ///< above the coins' amount
};

constexpr Treasure kCoin{"equip_jinbi.png", {"win_scene_jinbi_bao_%d.png", 0, 5, 7.0f / 60}, 20};
constexpr Treasure kDiamond{
    "img_shop_jinbi_diamond.png", {"win_scene_zuanshi_bao_%d.png", 0, 5, 7.0f / 60}, -20};

void after(Node& node, float seconds, std::function<void()> function) {
    node.run(sequence(delay(seconds), call(std::move(function))));
}

/// Shows a box large in the middle of the window, from where it flies to its place and hops.
Sprite* dropBox(Node& screen, int tag, Vec2 place, float flightSeconds) {
    Sprite* box = addSprite(screen, "everyday_box_fill.png", windowCentre(), kBoxZ, tag);
    box->setScale(3.0f);
    box->run(sequence(delay(0.8f),
                      together(moveTo(flightSeconds, place), scaleTo(flightSeconds, 1.0f)),
                      jumpBy(0.3f, {0, 10}, 10, 2)));
    return box;
}

/// Raises the label's number from `shown` to `total`, by `step` at a time.
void countUp(Label& label, int shown, int total, int step, float interval) {
    shown += std::min(step, total - shown);
    label.setText(std::to_string(shown));
    if (shown < total) {
        after(label, interval, [=, &label] { countUp(label, shown, total, step, interval); });
    }
}

void startCount(Label& label, int total, int step, float interval) {
    label.setText("0");
    after(label, kShowerDelay, [=, &label] { countUp(label, 0, total, step, interval); });
}

/// Counts the coins (jinbi) up in about two seconds, which is as long as they fly.
void AnimJinBi(Label& label, int coins) {
    const bool many = coins > 40;
    startCount(label, coins, coins / (many ? 40 : 10), many ? 0.05f : 0.2f);
}

/// Counts the diamonds (zuanshi) up, one for each that flies.
void AnimZuanshi(Label& label, int diamonds) {
    startCount(label, diamonds, 1, kThrowInterval);
}

void throwTreasure(Node& screen, const Treasure& treasure, Vec2 from, Vec2 amountAt) {
    const Vec2 landing = amountAt + Vec2(0, treasure.landingHeight);
    const auto burst = [&screen, &treasure, landing] {
        treasure.burst.play(screen, landing + Vec2(engine::random(kBurstSpread), 0), kBurstZ);
    };
    addSprite(screen, treasure.frame, from, kFlyingZ)
        ->run(sequence(moveTo(kFlightSeconds, landing + Vec2(30, 0)), call(burst), removeSelf()));
}

}  // namespace

void WinScene::showerCoins(Label& label, int coins) {
    if (coins < kFewestShoweredCoins) {
        return;
    }
    dropBox(*this, TAG_FINISH_JINBI_BOX, {coinsAt_.x + kBoxOffset, landscapeY()}, 0.5f);
    AnimJinBi(label, coins);
    after(*this, kShowerDelay, [this] { AnimJinbiSP(kFlyingCoins); });
}

void WinScene::AnimJinbiSP(int coinsLeft) {
    if (bLeaving) {
        return;
    }
    if (coinsLeft > 0) {
        throwTreasure(*this, kCoin, {coinsAt_.x + kBoxOffset, landscapeY()}, coinsAt_);
        after(*this, kThrowInterval, [this, coinsLeft] { AnimJinbiSP(coinsLeft - 1); });
    } else if (auto* box = child<Sprite>(TAG_FINISH_JINBI_BOX)) {
        box->setFrame("everyday_box_open.png");
        box->run(sequence(delay(kBoxLingerSeconds), removeSelf()));
    }
}

void WinScene::showerDiamonds(Label& label, int diamonds) {
    const int shown = std::min(diamonds, kMostShoweredDiamonds);
    if (shown <= 0) {
        return;
    }
    dropBox(*this, TAG_FINISH_ZUANSHI_BOX, {width() - coinsAt_.x - kBoxOffset, landscapeY()}, 0.8f)
        ->setMirrored(true);
    AnimZuanshi(label, shown);
    after(*this, kShowerDelay, [this, shown] { AnimZuanshiSP(shown); });
}

void WinScene::AnimZuanshiSP(int diamondsLeft) {
    if (diamondsLeft > 0) {
        throwTreasure(*this, kDiamond, {width() - coinsAt_.x - kBoxOffset, landscapeY()}, coinsAt_);
        after(*this, kThrowInterval, [this, diamondsLeft] { AnimZuanshiSP(diamondsLeft - 1); });
    } else {
        after(*this, kBoxLingerSeconds, [this] { removeChild(TAG_FINISH_ZUANSHI_BOX); });
    }
}
