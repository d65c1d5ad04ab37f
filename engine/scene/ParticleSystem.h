/// An emitter of particles, described by a property list.
#pragma once

#include <glm/vec4.hpp>
#include <string_view>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleRecipe.h"

namespace engine {

/// Particles stay where they were born when the emitter moves, so a moving one leaves a trail.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(std::string_view file);

    /// Overrides the blending that the file names.
    void setAdditive(bool additive) { recipe_.additive = additive; }
    /// Has the node remove itself once it has stopped emitting and its last particle has died.
    void removeWhenFinished() { removesItself_ = true; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

protected:
    void onEnter() override { startUpdates(); }
    void update(float seconds) override;
    void draw(Renderer& renderer, const Transform& toWindow) override;

private:
    /// A value that goes from one end to the other over a particle's life.
    template <class T>
    struct Span {
        T start;
        T end;

        T at(float fraction) const { return start + (end - start) * fraction; }
    };

    /// The path of a particle that circles the emitter.
    struct Circle {
        /// From the birthplace.
        Vec2 centre;
        /// Degrees, counter-clockwise from the right.
        float angle;
        float turnRate;
        float radius;
        float radiusRate;
    };

    struct Particle {
        /// The emitter's position at the particle's birth, and the particle's offset from there.
        Vec2 birthplace;
        Vec2 offset;
        Vec2 velocity;
        Circle circle;
        float radialAcceleration;
        float tangentialAcceleration;
        float age;
        float life;
        Span<float> size;
        Span<float> spin;
        Span<glm::vec4> colour;
    };

    float pick(const ParticleRecipe::Range& range);
    glm::vec4 pick(const ParticleRecipe::ColourRange& range);
    void emit(float seconds);
    Particle newParticle();
    void move(Particle& particle, float seconds) const;

    ParticleRecipe recipe_;
    Frame picture_;
    std::vector<Particle> particles_;
    /// Seeded by one draw from the game's source, so that editing an effect changes no fight.
    std::uint32_t scatter_;
    float elapsed_ = 0;
    float particlesDue_ = 0;
    bool emitting_ = true;
    bool removesItself_ = false;
};

}  // namespace engine
