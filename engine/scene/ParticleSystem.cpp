/*
 * Emits, moves and draws the particles of one recipe. All chance is settled at a particle's birth:
 * `newParticle` picks its numbers, and `move` and `draw` merely work them out over its age. Each
 * update emits while it may, moves every particle and then drops the dead, so `draw` meets living
 * ones alone. The random picks share one generator state, so their order decides how an effect
 * looks.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <limits>

#include "engine/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/files/ContentFile.h"
#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

Vec2 unitVector(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

std::uint8_t toByte(float channel) {
    // A float outside the byte's range has no defined conversion, hence the clamp.
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0F, 1.0F) * kOpaque);
}

}  // namespace

ParticleSystem::ParticleSystem(std::string_view file)
    : scatter_(random(std::numeric_limits<int>::max())) {
    const PropertyList& settings = assets().propertyList(file);
    recipe_ = ParticleRecipe::from(settings);
    const std::string textureFile = siblingOf(file, recipe_.textureFile);
    const bool carriesTexture = !recipe_.embeddedTexture.empty();
    // A named file wins over the embedded picture if it exists. Without an embedded picture it is
    // asked for in any case.
    if (!recipe_.textureFile.empty() && (!carriesTexture || hasContentFile(textureFile))) {
        picture_ = assets().picture(textureFile);
    } else if (carriesTexture) {
        picture_ = assets().embeddedPicture(file, recipe_.embeddedTexture);
    } else if (!settings.isNull()) {
        fault("the particle file {} names no texture", file);
    }
    // `emit` keeps the list within this count, so it does not reallocate as it grows.
    particles_.reserve(recipe_.maxParticles);
}

float ParticleSystem::pick(const ParticleRecipe::Range& range) {
    // A linear congruential step; its upper 24 bits make a number from -1 to 1.
    scatter_ = scatter_ * 1664525U + 1013904223U;
    // The shifted state runs from 0 to 16777215, and dividing by 8388608 and taking 1 away leaves
    // -1 to just under 1. A shifted state of 12582912 gives 0.5, so a mean of 10 with a variance
    // of 4 yields 12.
    const float spread = static_cast<float>(scatter_ >> 8U) / (1U << 23U) - 1;
    return range.mean + range.variance * spread;
}

glm::vec4 ParticleSystem::pick(const ParticleRecipe::ColourRange& range) {
    // Braces evaluate from left to right, which fixes the order of the four picks.
    const glm::vec4 colour{pick(range[0]), pick(range[1]), pick(range[2]), pick(range[3])};
    return glm::clamp(colour, 0.0F, 1.0F);
}

ParticleSystem::Particle ParticleSystem::newParticle() {
    const float startSize = std::max(pick(recipe_.startSize), 0.0F);
    const float endSize =
        recipe_.endSize.mean < 0 ? startSize : std::max(pick(recipe_.endSize), 0.0F);
    const float angle = pick(recipe_.direction);
    // The initialisers run in the order written, and each pick advances the generator, so moving a
    // field changes every effect.
    Particle particle{.birthplace = position(),
                      .offset = {pick(recipe_.offsetX), pick(recipe_.offsetY)},
                      .velocity = unitVector(angle) * pick(recipe_.speed),
                      .circle = {},
                      .radialAcceleration = pick(recipe_.radialAcceleration),
                      .tangentialAcceleration = pick(recipe_.tangentialAcceleration),
                      .age = 0,
                      .life = pick(recipe_.life),
                      .size = {startSize, endSize},
                      .spin = {pick(recipe_.startSpin), pick(recipe_.endSpin)},
                      .colour = {pick(recipe_.startColour), pick(recipe_.endColour)}};
    if (recipe_.circles) {
        Circle& circle = particle.circle;
        circle = {.centre = particle.offset,
                  .angle = angle,
                  .turnRate = pick(recipe_.turnRate),
                  .radius = pick(recipe_.startRadius),
                  .radiusRate = 0};
        // From radius 100 to 20 over 4 seconds the rate is -20 a second. A variance can bring the
        // life to zero or below; such a particle is dropped in the update that bears it.
        circle.radiusRate =
            particle.life > 0 ? (pick(recipe_.endRadius) - circle.radius) / particle.life : 0;
        particle.offset += unitVector(angle) * circle.radius;
    }
    return particle;
}

void ParticleSystem::emit(float seconds) {
    const auto room = static_cast<float>(recipe_.maxParticles - particleCount());
    // The fraction left over is carried on: at 50 a second, a frame of 0.03 seconds makes 1.5 due,
    // so one is born and 0.5 waits. The cap stops a full emitter from saving up births for a later
    // burst.
    particlesDue_ = std::min(particlesDue_ + recipe_.rate * seconds, room);
    while (particlesDue_ >= 1) {
        particles_.push_back(newParticle());
        particlesDue_ -= 1;
    }
    elapsed_ += seconds;
    // Tested after the births, so a duration of 0 still emits for one frame.
    emitting_ = recipe_.duration < 0 || elapsed_ < recipe_.duration;
}

void ParticleSystem::move(Particle& particle, float seconds) const {
    particle.age += seconds;
    if (recipe_.circles) {
        Circle& circle = particle.circle;
        circle.angle += circle.turnRate * seconds;
        circle.radius += circle.radiusRate * seconds;
        particle.offset = circle.centre + unitVector(circle.angle) * circle.radius;
        return;
    }
    const float distance = glm::length(particle.offset);
    // A particle exactly at its birthplace has no outward direction, and dividing by its distance
    // would spoil the offset for good.
    const Vec2 outward = distance > 0 ? particle.offset / distance : Vec2{0, 0};
    // The second vector is the outward one turned a quarter counter-clockwise: (1, 0) gives (0,
    // 1).
    const Vec2 acceleration = recipe_.gravity + outward * particle.radialAcceleration +
                              Vec2{-outward.y, outward.x} * particle.tangentialAcceleration;
    particle.velocity += acceleration * seconds;
    // Uses the velocity just changed: from rest, a pull of -100 over 0.1 seconds gives a velocity
    // of -10 and a step of -1.
    particle.offset += particle.velocity * seconds;
}

void ParticleSystem::update(float seconds) {
    if (emitting_) {
        emit(seconds);
    }
    for (Particle& particle : particles_) {
        move(particle, seconds);
    }
    std::erase_if(particles_,
                  [](const Particle& particle) { return particle.age >= particle.life; });
    // An emitter with a low rate can be empty between births, so an empty list alone does not mean
    // that it has finished.
    if (removesItself_ && !emitting_ && particles_.empty()) {
        remove();
    }
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWindow) {
    const Rect whole = Rect::at({0, 0}, picture_.size);
    const Rect unitSquare = Rect::around({0, 0}, {1, 1});
    for (const Particle& particle : particles_) {
        // The life is above zero here, because `update` has dropped each particle whose age has
        // reached it.
        const float fraction = particle.age / particle.life;
        // `unitVector` turns counter-clockwise, so the minus makes a positive spin clockwise, as a
        // node's rotation is.
        const Vec2 xAxis = unitVector(-particle.spin.at(fraction)) * particle.size.at(fraction);
        // `toWindow` already contains the emitter's present position, so that is taken off again.
        // Born at x 100 with an offset of 5, a particle of an emitter now at 130 has its centre at
        // -25, which is still 105 in the parent's space if the emitter is neither scaled nor
        // turned.
        const Vec2 centre = particle.birthplace - position() + particle.offset;
        // The second axis is the first turned a quarter, so the picture is drawn as a square whose
        // side is the particle's size.
        const Transform toEmitter{glm::vec3(xAxis, 0), glm::vec3(-xAxis.y, xAxis.x, 0),
                                  glm::vec3(centre, 1)};
        const glm::vec4 tint = particle.colour.at(fraction);
        const Paint paint{
            {toByte(tint.r), toByte(tint.g), toByte(tint.b)}, toByte(tint.a), recipe_.additive};
        renderer.drawPicture(picture_, whole, unitSquare, toWindow * toEmitter, paint);
    }
}

}  // namespace engine
