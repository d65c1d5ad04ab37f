/// The movements that several effects share. Each takes its own time `t`, from 0 to 1.
#pragma once

#include "tools/bake/effects/Brush.h"
#include "tools/bake/effects/Timing.h"

namespace bake::effects {

/// Which part of something that encircles a fighter: the one behind it or the one before it.
enum class Side { Back, Front };

// These play once.

/// A blade's trail sweeps along the path, thins out and is gone.
void slash(Brush& brush, Glow glow, const Ellipse& path, double from, double to, double width,
           double t);
/// Splinters fly outwards as far as the ellipse.
void sparks(Brush& brush, Glow glow, const Ellipse& reach, int count, double t);
/// A ring grows to the size of the ellipse and breaks up.
void shockwave(Brush& brush, Glow glow, const Ellipse& reach, double t);
/// A flash, a shockwave and sparks.
void impact(Brush& brush, Glow glow, Point centre, double radius, double t);
/// A flash, then a ball of fire that falls apart into smoke.
void explosion(Brush& brush, Glow glow, Point centre, double radius, double t);

// These loop.

/// A fire whose foot is `size.x` wide and whose middle tongue is `size.y` high.
void blaze(Brush& brush, Glow glow, Point foot, Point size, int tongues, double t);
/// A ball with a tail of flames.
void comet(Brush& brush, Glow glow, Point head, Point tail, double radius, double t);
/// Glints rise from a foot `size.x` wide to a height of `size.y`.
void motes(Brush& brush, Glow glow, Point foot, Point size, int count, double t);
/// A wheel of light turns by two spokes.
void rays(Brush& brush, Glow glow, const Ellipse& reach, int count, double t);
/// One half of a double ring, between whose lines signs go round.
void runeCircle(Brush& brush, Glow glow, const Ellipse& path, Side side, double t);

}  // namespace bake::effects
