/// Weapons, claws and the monsters' spells.
#include "tools/bake/effects/Clip.h"

namespace bake::effects {
namespace {

void swordSwing(Brush& brush, double t) {
    // As y grows downwards, angles run clockwise: the blade sweeps 200 degrees, from above and
    // behind at -125 to below at 75.
    slash(brush, Glow::Steel, {{50, -70}, {112, 60}, 12}, -125, 75, 34, t);
}

void monsterStruck(Brush& brush, double t) {
    during(t, 0.1, 1, [&](double u) { impact(brush, Glow::Holy, kOrigin, 72, u); });
    during(t, 0, 0.7, [&](double u) {
        slash(brush, Glow::Steel, {{-22, 24}, {112, 38}, 42}, -165, -15, 20, u);
    });
}

void heroStruck(Brush& brush, double t) {
    impact(brush, Glow::Blood, kHeroChest + Point{6, 8}, 54, t);
}

/// Two cuts that cross.
void bladeBlow(Brush& brush, double t) {
    // The cuts overlap in time and run opposite ways, on ellipses tilted by -42 and 36 degrees.
    // The sparks wait until 0.4, when both cuts are under way.
    during(t, 0, 0.7, [&](double u) {
        slash(brush, Glow::Steel, {kHeroChest + Point{20, 24}, {108, 40}, -42}, -15, -165, 22, u);
    });
    during(t, 0.25, 0.95, [&](double u) {
        slash(brush, Glow::Steel, {kHeroChest + Point{-18, 26}, {104, 40}, 36}, -165, -15, 22, u);
    });
    during(t, 0.4, 1, [&](double u) { sparks(brush, Glow::Holy, {kHeroChest, {90, 74}}, 8, u); });
}

void clawBlow(Brush& brush, double t) {
    for (int claw = -1; claw <= 1; ++claw) {
        // The claws lie on a slant: their offsets from the chest are (-1, 1), (22, 14) and (45,
        // 27). The middle one has the longest path, and their starts are 0.04 apart.
        const Point centre = kHeroChest + Point{22 + 23 * claw, 14 + 13 * claw};
        const Ellipse path{centre, {claw == 0 ? 84 : 70, 30}, -56};
        during(t, 0.04 * claw, 1,
               [&](double u) { slash(brush, Glow::Blood, path, -15, -165, 14, u); });
    }
}

template <Glow Colour>
void spellInFlight(Brush& brush, double t) {
    comet(brush, Colour, kOrigin, {104, -8}, 19, t);
    motes(brush, Colour, {62, 30}, {90, 60}, 4, t);
}

template <Glow Colour>
void spellBurst(Brush& brush, double t) {
    explosion(brush, Colour, kHeroChest + Point{8, 12}, 54, t);
}

/// Three stars chase each other round the monster's head.
void dizzy(Brush& brush, double t) {
    constexpr int kStars = 3;
    const Ellipse orbit{kOrigin, {46, 13}, -6};
    for (int i = 0; i < kStars; ++i) {
        // While t goes from 0 to 1 a star moves 360 / 3 = 120 degrees, to where the next one
        // began, so the clip can repeat without a jump.
        const double angle = 360 * (i + t) / kStars;
        // Runs from -1 at the far side of the orbit to 1 at the near side, which takes the star's
        // radius from 9 to 15.
        const double nearness = polar(1, angle).y;
        brush.paint(Glow::Steel, crescent(orbit, angle - 85, angle, 4));
        brush.paint(Glow::Holy, star(orbit.at(angle), 12 + 3 * nearness, 5, 0.5, angle));
    }
}

/// A sword takes fire in the air, draws back and runs the monster through.
void burningSword(Brush& brush, double t) {
    during(t, 0, 0.7, [&](double u) {
        const double lit = easeOut(progress(u, 0, 0.4));
        const double thrust = std::pow(progress(u, 0.55, 1), 2);
        // The centre starts at -140, draws back to -164 by u = 0.55 and ends at -14. Squaring
        // makes the thrust gather speed: halfway through its time, at u = 0.775, it has covered a
        // quarter of the way.
        const Point centre{-140 - 24 * progress(u, 0.2, 0.55) + 150 * thrust, -8};
        const Point tip = centre + Point{84 * lit, 0};
        std::vector<Shape> fire{
            flame(tip, tip - Point{(190 + 120 * thrust) * lit, 0}, 52 * lit, 3 * u)};
        // Once fully lit, the licks start 14 to 114 behind the tip and point up and down by turns.
        // The thrust bends them further back, from -44 to -94.
        for (int i = 0; i < 6; ++i) {
            const Point root = tip - Point{(14 + 20 * i) * lit, 0};
            const Point lick{-44 - 50 * thrust, i % 2 == 0 ? -50 : 38};
            fire.push_back(flame(root, root + lick * lit, 26 * lit, 3 * u + scatter(i)));
        }
        brush.paint(Glow::Fire, fire);
        brush.stamp("prop-sword", centre, 156 * lit, 90);
    });
    during(t, 0.6, 1, [&](double u) { explosion(brush, Glow::Fire, kOrigin, 68, u); });
}

/// One of the row of thunderbolts that walks up to the monster.
void thunderbolt(Brush& brush, double t) {
    constexpr Point kGround{0, 66};
    // A whole number that changes at each ninth of t, so the shapes that take it jump from one
    // form to the next instead of gliding.
    const auto flicker = static_cast<int>(t * 9);
    during(t, 0.1, 0.8, [&](double u) { shockwave(brush, Glow::Storm, {kGround, {66, 17}}, u); });
    during(t, 0, 0.56, [&](double u) {
        const double width = 26 * arch(0.2 + 0.75 * u);
        brush.wash(Glow::Mana, streak({0, -150}, kGround + Point{0, 10}, width * 2.6), 0.2);
        brush.paint(Glow::Storm,
                    {bolt({14, -150}, kGround, width, flicker),
                     bolt({4, -40}, {flicker % 2 == 0 ? -46 : 48, 34}, width / 2.5, flicker + 9),
                     burst(kGround - Point{0, 8}, width * 1.7, flicker)});
    });
    during(t, 0.45, 1, [&](double u) {
        for (const int side : {-1, 1}) {
            // The remaining sparks climb by 50 while their length factor falls from 1.2 to 0.2 and
            // their width from 7 to 0.
            const Point start = kGround + Point{side * 14, -50 * u};
            brush.paint(Glow::Storm, bolt(start, start + Point{side * 22, -44} * (1.2 - u),
                                          7 * (1 - u), flicker + side));
        }
    });
}

}  // namespace

std::vector<Clip> strikeClips() {
    return {
        {"anim_hero_dao_putong_{}.png", 0, 2, byHero(30, 50), swordSwing},
        {"anim_hero_dao_zhirezhijian_{}.png", 0, 11, byMonster(-60, 16), burningSword},
        {"anim_hero_dao_zhenji_{}.png", 0, 8, kOrigin, thunderbolt},
        {"hero_hit_anim_{}.png", 0, 10, kOrigin, monsterStruck},
        {"anim_boss_dizzy_{}.png", 0, 5, kOrigin, dizzy},
    };
}

// Drawing and placing belong together: the blows drawn about kHeroChest are placed with byHero,
// while the spells in flight are drawn about kOrigin and placed there.
std::vector<Clip> blowClips() {
    return {
        {"hero_hitted_{}.png", 0, 4, byHero(0, 0), heroStruck},
        {"anim_dao_{}.png", 0, 17, byHero(0, 0), bladeBlow},
        {"anim_zhua_{}.png", 0, 6, byHero(0, 0), clawBlow},
        {"anim_magic_hong.png", 0, 0, kOrigin, spellInFlight<Glow::Blood>},
        {"anim_magic_hong_{}.png", 0, 5, byHero(0, 0), spellBurst<Glow::Blood>},
        {"anim_magic_lan.png", 0, 0, kOrigin, spellInFlight<Glow::Mana>},
        {"anim_magic_lan_{}.png", 0, 5, byHero(0, 0), spellBurst<Glow::Mana>},
    };
}

}  // namespace bake::effects
