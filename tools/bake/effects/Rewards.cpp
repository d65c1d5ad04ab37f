/// The screen after a won fight.
#include "tools/bake/effects/Clip.h"

namespace bake::effects {
namespace {

/// A glint, out of which small pieces of the treasure hop. Several overlap on the count that they
/// add to, so it leaves the middle clear early.
void treasurePop(Brush& brush, Glow glow, const std::string& prop, double t) {
    during(t, 0, 0.55, [&](double u) {
        brush.paint(glow, star(kOrigin, 26 * arch(0.2 + 0.7 * u), 4, 0.25, 40 * u));
    });
    for (int i = 0; i < 4; ++i) {
        const Point hop = polar(38 * easeOut(t), -150 + 40 * i) + Point{0, 14 * t * t};
        if (i % 2 == 0) {
            brush.stamp(prop, hop, 17 * (1 - 0.6 * t * t), 200 * t * (i - 1));
        } else {
            brush.paint(glow, sparkle(hop, 9 * arch(t)));
        }
    }
}

void coinPop(Brush& brush, double t) {
    treasurePop(brush, Glow::Holy, "prop-coin", t);
}

void diamondPop(Brush& brush, double t) {
    treasurePop(brush, Glow::Storm, "prop-diamond", t);
}

/// Light spreads along the level-up ribbon.
void levelUpFlare(Brush& brush, double t) {
    const double reach = 150 + 150 * easeOut(t);
    brush.faded(progress(t, 1.1, 0.4), [&] {
        rays(brush, Glow::Holy, {kOrigin, {reach, reach * 0.45}}, 20, t / 2);
    });
    sparks(brush, Glow::Holy, {kOrigin, {310, 120}}, 16, t);
    for (const int side : {-1, 1}) {
        const Point head{side * reach, 0};
        brush.paint(Glow::Holy, {streak(head * t, head, 22 * (1 - t)),
                                 sparkle(head * 0.85, 46 * arch(0.15 + 0.8 * t))});
    }
}

}  // namespace

std::vector<Clip> rewardClips() {
    return {
        {"win_scene_jinbi_bao_{}.png", 0, 5, kOrigin, coinPop},
        {"win_scene_zuanshi_bao_{}.png", 0, 5, kOrigin, diamondPop},
        {"win_levelup_guang_{}.png", 0, 5, kOrigin, levelUpFlare},
    };
}

}  // namespace bake::effects
