/// The magics that stay about the hero for some rounds. What lies before him is kept thin, so that
/// he can still be seen.
#include "tools/bake/effects/Clip.h"

namespace bake::effects {
namespace {

// Blessing (zhufu): wings of light and a halo.

/// Each feather follows the beat a little after the one above it.
void wings(Brush& brush, double spread, double t) {
    constexpr int kFeathers = 7;
    for (const int side : {-1, 1}) {
        const Point mirror{side, 1};
        for (int i = kFeathers - 1; i >= 0; --i) {
            const double angle =
                std::lerp(80, -36 + 12 * i + wave(t - i * 0.04) * (8 - i / 2.0), spread);
            const Point root = Point{10, -72} + polar(26 - 3 * i, angle - 25);
            const Point tip = root + polar((92 - 6 * i) * (0.4 + 0.6 * spread), angle);
            brush.paint(Glow::Holy, streak(tip * mirror, (root - polar(14, angle)) * mirror, 19));
        }
    }
}

void blessingUnfolds(Brush& brush, double t) {
    shockwave(brush, Glow::Holy, {kOrigin, {120, 22}}, t);
    wings(brush, easeOut(t), 0);
}

void blessingBack(Brush& brush, double t) {
    wings(brush, 1, t);
}

void blessingFront(Brush& brush, double t) {
    brush.paint(Glow::Holy, band({{2, -138 + 2 * wave(t)}, {29, 7}, -5}, 5));
    motes(brush, Glow::Holy, kOrigin, {150, 130}, 7, t);
}

// Life steal (shixue): bats circle over a whirl of blood.

template <Side Half>
void bloodthirst(Brush& brush, double t) {
    constexpr int kBats = 5;
    const Ellipse orbit{{0, -66}, {104, 40}, -12};
    if (Half == Side::Back) {
        brush.wash(Glow::Blood, puff(kHeroChest, 76 + 3 * wave(t)), 0.25);
        for (int i = 0; i < 3; ++i) {
            const double angle = 120 * (i + t);
            brush.paint(Glow::Blood, crescent({{0, -4}, {76, 15}}, angle, angle + 110, 7));
        }
    }
    for (int i = 0; i < kBats; ++i) {
        const double angle = 360 * (i + t) / kBats;
        if ((angle < 180) == (Half == Side::Front)) {
            brush.wash(Glow::Blood, crescent(orbit, angle - 55, angle, 8), 0.6);
            brush.paint(Glow::Night, bat(orbit.at(angle), 58 + 6 * polar(1, angle).y, wave(2 * t)));
        }
    }
}

// Berserk (kuangnu): the hero stands in fire, and hurls a burning axe each round.

void berserkFire(Brush& brush, double height, double t) {
    blaze(brush, Glow::Fire, {0, 6}, Point{172, 176} * height, 7, t);
    motes(brush, Glow::Fire, {0, -50}, {180, 110}, 6, t);
}

void berserkCatches(Brush& brush, double t) {
    berserkFire(brush, 0.4 + 0.6 * t, t);
}

void berserkBurns(Brush& brush, double t) {
    berserkFire(brush, 1, t);
}

void berserkErupts(Brush& brush, double t) {
    impact(brush, Glow::Fire, kHeroChest, 130, t);
}

void smallFireCatches(Brush& brush, double t) {
    blaze(brush, Glow::Fire, {0, -6}, Point{26, 40} * t, 3, t);
}

void smallFireBurns(Brush& brush, double t) {
    blaze(brush, Glow::Fire, {0, -6}, {26, 40}, 3, t);
}

void hurledAxe(Brush& brush, double t) {
    const Point centre{-250 * (1 - t), -30 * arch(t)};
    const double spin = 700 * t;
    comet(brush, Glow::Fire, centre, centre + Point{-70 - 70 * t, 10}, 20, 3 * t);
    for (const int half : {0, 180}) {
        brush.paint(Glow::Fire, crescent({centre, {52, 52}}, spin + half - 150, spin + half, 17));
    }
    brush.stamp("prop-axe", centre, 84, spin);
}

// Rage (baonu): the hero bristles red, and a clenched fist throbs behind him.

void rage(Brush& brush, double t) {
    const Point centre{-104, -62 + 2 * wave(t)};

    brush.paint(Glow::Blood, star(kHeroChest, 88 + 5 * wave(2 * t), 12, 0.66, 30 * t));
    shockwave(brush, Glow::Blood, {centre, {56, 56}}, t);
    brush.stamp("prop-fist", centre, 74 + 12 * (1 - t) * (1 - t), -10);
}

// War god (zhanshen): a wheel of swords, and a dome that no blow gets through.

constexpr Ellipse kDome{{0, -62}, {88, 88}};
/// The dome stands on the ground, so it begins and ends this many degrees below its middle.
constexpr double kDomeFoot = 46;

void swordWheel(Brush& brush, double t) {
    constexpr int kSwords = 8;
    rays(brush, Glow::Holy, {kDome.centre, {84, 84}}, 2 * kSwords, t);
    for (int i = 0; i < kSwords; ++i) {
        const double angle = 360 * (i + t) / kSwords;
        brush.stamp("prop-sword", kDome.centre + polar(72, angle), 60, angle + 90);
    }
}

/// The god's helm comes down in a shaft of light. The game holds the last frame for a second, so
/// only a few glints are left in it.
void warGodDescends(Brush& brush, double t) {
    during(t, 0, 0.85, [&](double u) {
        brush.wash(Glow::Holy, shaft(kOrigin, 130 * arch(0.1 + 0.85 * u), kStageHeight), 0.35);
        shockwave(brush, Glow::Holy, {kOrigin, {130, 22}}, u);
        brush.faded(1 - progress(u, 0.6, 1), [&] {
            brush.stamp("prop-helm", {2, -160 + 60 * easeOut(u)}, 84 + 20 * u);
        });
    });
    during(t, 0.5, 1, [&](double u) { motes(brush, Glow::Holy, kOrigin, {140, 140}, 5, u); });
}

void domeCloses(Brush& brush, double t) {
    const double climbed = (90 + kDomeFoot) * t;
    for (const int side : {-1, 1}) {
        const double foot = -90 + side * (90 + kDomeFoot);
        const double head = foot - side * climbed;
        brush.paint(Glow::Holy, {crescent(kDome, foot, head, 14), sparkle(kDome.at(head, 4), 20)});
    }
}

void domeShimmers(Brush& brush, double t) {
    constexpr int kCells = 9;
    const double from = 180 - kDomeFoot;
    const double to = 360 + kDomeFoot;
    brush.wash(Glow::Holy, band({kDome.centre, kDome.radii - 8.0}, 16, from, to), 0.1);
    for (int i = 0; i < kCells; ++i) {
        const double angle = std::lerp(from, to, (i + 0.5) / kCells);
        const double shine = 0.18 + 0.15 * wave(t - i / 4.0);
        brush.wash(Glow::Holy, star(kDome.at(angle, 14), 12, 3, 1, angle), shine);
    }
    brush.paint(Glow::Holy, {band(kDome, 3, from, to), crescent({kOrigin, {63, 9}}, -10, 190, 4)});
}

}  // namespace

std::vector<ClipSheet> auraSheets() {
    return {
        {"anim_hero_zhufu.plist",
         {
             {"anim_hero_zhufu_hou_{}.png", 0, 5, byHero(-15, 20), blessingUnfolds},
             {"anim_hero_zhufu_hou_{}.png", 6, 13, byHero(-15, 20), blessingBack},
             {"anim_hero_zhufu_qian_{}.png", 0, 13, byHero(-15, 20), blessingFront},
         }},
        {"anim_hero_shixue.plist",
         {
             {"anim_hero_shixue_hou_{}.png", 0, 9, byHero(-30, 20), bloodthirst<Side::Back>},
             {"anim_hero_shixue_qian_{}.png", 0, 9, byHero(-30, 20), bloodthirst<Side::Front>},
         }},
        // The burning axe is the berserker's strike, which only his aura makes.
        {"anim_hero_kuangnu.plist",
         {
             {"anim_hero_kuangnu_{}.png", 0, 2, byHero(-10, 40), berserkCatches},
             {"anim_hero_kuangnu_{}.png", 3, 7, byHero(-10, 40), berserkBurns},
             {"anim_hero_kuangnu_huo_{}.png", 0, 4, byHero(-10, 40), berserkErupts},
             {"anim_hero_kuangnu_huo_xiao_{}.png", 0, 2, kOrigin, smallFireCatches},
             {"anim_hero_kuangnu_huo_xiao_{}.png", 3, 8, kOrigin, smallFireBurns},
             {"anim_hero_kuangnu_hit_{}.png", 0, 6, byMonster(-100, -24), hurledAxe},
         }},
        {"anim_hero_baonu.plist",
         {
             {"anim_hero_baonu_{}.png", 0, 5, byHero(-90, 40), rage},
         }},
        {"anim_hero_zhanshen.plist",
         {
             {"anim_hero_zhanshen_{}.png", 0, 10, byHero(-20, 20), swordWheel},
             {"anim_hero_zhanshen_guang_{}.png", 0, 7, byHero(0, 0), warGodDescends},
             {"anim_hero_zhanshen_zhao_{}.png", 0, 6, byHero(-15, 30), domeCloses},
             {"anim_hero_zhanshen_zhao_{}.png", 7, 11, byHero(-15, 30), domeShimmers},
         }},
    };
}

}  // namespace bake::effects
