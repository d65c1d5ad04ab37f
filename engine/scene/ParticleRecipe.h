/// What a particle file says: the settings of an emitter whose particles either fly under gravity
/// or circle it.
#pragma once

#include <array>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

class PropertyList;

struct ParticleRecipe {
    /// A value drawn evenly from `mean` - `variance` to `mean` + `variance`.
    struct Range {
        float mean = 0;
        float variance = 0;
    };
    /// Red, green, blue and alpha, from 0 to 1.
    using ColourRange = std::array<Range, 4>;

    static ParticleRecipe from(const PropertyList& file);

    std::string textureFile;
    /// Base64 text of the picture, for when the texture file is absent.
    std::string embeddedTexture;
    int maxParticles = 0;
    /// Seconds of emission; negative for ever.
    float duration = 0;
    /// Particles a second.
    float rate = 0;
    bool additive = false;
    /// Particles circle the emitter, from `startRadius` to `endRadius` over their lives. Gravity,
    /// speed and the accelerations are then left unused.
    bool circles = false;
    Vec2 gravity;
    Range life;
    Range offsetX;
    Range offsetY;
    /// Degrees, counter-clockwise from the right.
    Range direction;
    Range speed;
    Range radialAcceleration;
    Range tangentialAcceleration;
    Range startRadius;
    Range endRadius;
    /// Degrees a second, counter-clockwise.
    Range turnRate;
    Range startSize;
    /// A negative mean keeps the starting size.
    Range endSize;
    Range startSpin;
    Range endSpin;
    ColourRange startColour;
    ColourRange endColour;
};

}  // namespace engine
