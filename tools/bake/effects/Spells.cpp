/// The magics that do their work at once.
#include "tools/bake/effects/Clip.h"

namespace bake::effects {
namespace {

/// A prop breaks along a jagged line, and the halves tip away from each other.
void shatter(Brush& brush, const std::string& prop, Point centre, double size, double t) {
    for (const int side : {-1, 1}) {
        const Point piece = centre + Point{side * 0.45 * easeOut(t), 0.3 * t * t} * size;
        Outline half{piece + Point{side, 1} * size, piece + Point{side, -1} * size};
        for (int bend = -4; bend <= 4; ++bend) {
            half.push_back(piece + Point{bend % 2 == 0 ? 0.07 : -0.07, bend / 5.0} * size);
        }
        brush.faded(1 - progress(t, 0.55, 1.1), [&] {
            brush.within(half, [&] { brush.stamp(prop, piece, size, side * 24 * t); });
        });
    }
}

// Shield of faith (xinyangzhidun): it forms before the hero and is hurled at the monster.

constexpr double kFaithShieldSize = 104;

void faithGathers(Brush& brush, double t) {
    const Point centre{104, -60};
    const double grown = easeOut(progress(t, 0, 0.6));
    rays(brush, Glow::Storm, {centre, Point{98 * grown}}, 14, t);
    sparks(brush, Glow::Holy, {centre, {96, 90}}, 9, 1 - t);
    brush.stamp("prop-holy-shield", centre, kFaithShieldSize * grown, -8 * progress(t, 0.6, 1));
    during(t, 0.6, 1, [&](double u) {
        brush.paint(Glow::Steel, sparkle(centre + Point{26, -32}, 26 * arch(u)));
    });
}

/// Only the trail: it is shown when the shield has already arrived.
void faithFlies(Brush& brush, double /*t*/) {
    for (int line = -2; line <= 2; ++line) {
        const double outer = std::abs(line);
        brush.paint(Glow::Storm, streak({-90 + 36 * outer, 17 * line},
                                        {170 - 10 * outer, 19 * line}, 22 - 6 * outer));
    }
}

void faithStrikes(Brush& brush, double t) {
    impact(brush, Glow::Storm, {-14, 0}, 104, t);
    shatter(brush, "prop-holy-shield", {-34, 0}, kFaithShieldSize, progress(t, 0.12, 1));
}

// Lifting the curse (jiezhou): rings of signs rise over the hero and drive a skull out of him.

void cleansingRings(Brush& brush, Side side, double t) {
    for (int ring = 0; ring < 2; ++ring) {
        during(t, 0.25 * ring, 0.75 + 0.25 * ring, [&](double u) {
            const Ellipse path{{0, -128 * u * u}, Point{76, 15} * (0.6 + 0.4 * arch(u))};
            brush.faded(progress(u, 1.05, 0.75),
                        [&] { runeCircle(brush, Glow::Cleansing, path, side, 4 * t); });
        });
    }
}

void cleansingBack(Brush& brush, double t) {
    brush.wash(Glow::Cleansing, shaft(kOrigin, 130 * arch(t), kStageHeight), 0.3);
    cleansingRings(brush, Side::Back, t);
}

void cleansingFront(Brush& brush, double t) {
    constexpr Point kDrivenTo{112, -98};
    constexpr double kSkullSize = 58;
    cleansingRings(brush, Side::Front, t);
    during(t, 0.1, 0.62, [&](double u) {
        const Point skull = glm::mix(kHeroChest + Point{20, 0}, kDrivenTo, easeOut(u));
        const double size = kSkullSize * (0.4 + 0.6 * easeOut(u));
        comet(brush, Glow::Curse, skull, skull + Point{-84, 34} * (0.4 + 0.6 * u), size * 0.55,
              2 * u);
        brush.stamp("prop-skull", skull, size, 10 * wave(2 * u));
    });
    during(t, 0.62, 1, [&](double u) {
        impact(brush, Glow::Cleansing, kDrivenTo, 64, u);
        shatter(brush, "prop-skull", kDrivenTo, kSkullSize, u);
    });
}

// All or nothing (pofuchenzhou): the hero breaks his armour, and it comes down as meteors.

void armourBreaks(Brush& brush, double t) {
    constexpr double kSize = 112;
    const Point centre{0, -80};
    during(t, 0, 0.55, [&](double u) {
        rays(brush, Glow::Fire, {centre, Point{60 + 70 * u}}, 16, u);
        sparks(brush, Glow::Holy, {centre, {130, 110}}, 12, 1 - u);
        brush.stamp("prop-armour", centre, kSize * easeOut(progress(u, -0.2, 0.6)),
                    4 * wave(2.5 * u));
        during(u, 0.55, 1, [&](double v) {
            brush.paint(Glow::Fire, bolt(centre - Point{0, 54}, centre + Point{0, 54}, 22 * v, 2));
        });
    });
    during(t, 0.55, 1, [&](double u) {
        impact(brush, Glow::Fire, centre, 120, u);
        shatter(brush, "prop-armour", centre, kSize, u);
        for (int i = 0; i < 3; ++i) {
            const double angle = -62 + 19 * i;
            const Point head = centre + polar(40 + (150 + 40 * i) * u, angle);
            comet(brush, Glow::Fire, head, head - polar(50 + 50 * u, angle), 13, u + scatter(i));
        }
    });
}

/// The game shows each frame as a blast of its own, so each must be a whole picture: the meteors
/// come ever nearer, and the last two have struck.
void meteor(Brush& brush, double t) {
    constexpr Point kCourse{-0.62, -0.78};
    const Point head = kCourse * (84 * progress(t, 0.6, 0));
    const double radius = 15 + 20 * t;
    comet(brush, Glow::Fire, head, head + kCourse * 190.0, radius, 2 * t);
    if (t < 0.6) {
        brush.paint(Glow::Smoke, star(head, radius * 0.8, 4, 0.85, 200 * t));
    } else {
        explosion(brush, Glow::Fire, kOrigin, 80 * t, t - 0.48);
    }
}

}  // namespace

std::vector<ClipSheet> spellSheets() {
    return {
        // The shield's flight and its shattering on the monster follow from the cast.
        {"anim_hero_xinyangzhidun.plist",
         {
             {"anim_hero_xinyangzhidun_appear_{}.png", 0, 6, byHero(0, 20), faithGathers},
             {"anim_hero_xinyangzhidun_.png", 0, 0, kOrigin, faithFlies},
             {"anim_hero_xinyangzhidun_disappear_{}.png", 0, 3, kOrigin, faithStrikes},
         }},
        {"anim_hero_jiezhou.plist",
         {
             {"anim_hero_jiezhou_hou_{}.png", 0, 15, byHero(0, -20), cleansingBack},
             {"anim_hero_jiezhou_qian_{}.png", 0, 15, byHero(0, -20), cleansingFront},
         }},
        // So do the meteors that the broken armour becomes.
        {"anim_hero_pofuchenzhou.plist",
         {
             {"anim_hero_pofuchenzhou_{}.png", 0, 8, byHero(-15, 100), armourBreaks},
             {"anim_hero_pofuchenzhou_zha_{}.png", 0, 4, byMonster(-50, 185), meteor},
         }},
    };
}

}  // namespace bake::effects
