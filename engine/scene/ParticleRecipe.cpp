/*
 * Translates a particle file's property list into a recipe, key by key. Small helpers build the
 * names of the keys that hold a mean and its variance. The count and the lifespan are read before
 * the rate, which is worked out from them.
 */
#include "engine/scene/ParticleRecipe.h"

#include <algorithm>

#include "engine/files/PropertyList.h"

namespace engine {
namespace {

/// Far beyond any effect of ours; it keeps a garbled count from exhausting the memory.
constexpr float kMostParticles = 2000;
/// The blend factor "one", as a particle file writes it.
constexpr float kBlendFactorOne = 1;
/// The emitter type of particles that circle the emitter.
constexpr float kRadiusMode = 1;

}  // namespace

ParticleRecipe ParticleRecipe::from(const PropertyList& file) {
    const auto pair = [&file](const std::string& mean, const std::string& variance) {
        return Range{file[mean].number(), file[variance].number()};
    };
    // "speed" is read with "speedVariance".
    const auto range = [&pair](const std::string& key) { return pair(key, key + "Variance"); };
    // The channel goes last in both keys: "startColorRed" is read with "startColorVarianceRed".
    const auto colour = [&pair](const std::string& key) {
        const auto channel = [&](const char* name) {
            return pair(key + name, key + "Variance" + name);
        };
        return ColourRange{channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
    };

    ParticleRecipe recipe;
    recipe.textureFile = file["textureFileName"].text();
    recipe.embeddedTexture = file["textureImageData"].text();
    // Clamped while still a float, since a float beyond the range of an int has no defined
    // conversion: 5000 becomes 2000, and -3 becomes 0.
    const float count = std::clamp(file["maxParticles"].number(), 0.0F, kMostParticles);
    recipe.maxParticles = static_cast<int>(count);
    recipe.duration = file["duration"].number();
    recipe.life = range("particleLifespan");
    // Count over lifespan is the rate at which births balance deaths in a full emitter: 100
    // particles that live 2 seconds need 50 a second. A mean lifespan of zero or less gives no
    // particles, and avoids the division.
    recipe.rate = recipe.life.mean > 0 ? file["emissionRate"].number(count / recipe.life.mean) : 0;
    recipe.additive = file["blendFuncDestination"].number() == kBlendFactorOne;
    recipe.circles = file["emitterType"].number() == kRadiusMode;
    recipe.gravity = {file["gravityx"].number(), file["gravityy"].number()};
    // The mean is 0, so births are centred on the node's own position.
    recipe.offsetX = {0, file["sourcePositionVariancex"].number()};
    recipe.offsetY = {0, file["sourcePositionVariancey"].number()};
    recipe.direction = range("angle");
    recipe.speed = range("speed");
    // The variance keys shorten the word, so `range` cannot build them.
    recipe.radialAcceleration = pair("radialAcceleration", "radialAccelVariance");
    recipe.tangentialAcceleration = pair("tangentialAcceleration", "tangentialAccelVariance");
    // Circling particles begin at the file's maximum radius and end at its minimum.
    recipe.startRadius = range("maxRadius");
    recipe.endRadius = range("minRadius");
    recipe.turnRate = range("rotatePerSecond");
    recipe.startSize = range("startParticleSize");
    recipe.endSize = range("finishParticleSize");
    recipe.startSpin = range("rotationStart");
    recipe.endSpin = range("rotationEnd");
    recipe.startColour = colour("startColor");
    recipe.endColour = colour("finishColor");
    return recipe;
}

}  // namespace engine
