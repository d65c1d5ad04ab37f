/*
 * Turns each block of a particle description into a property list for one emitter. A block is
 * first completed from the one that it is `like`, then checked and translated key by key, and the
 * result is added to the plan as a file. Most settings run through one table, while count,
 * duration, colours and texture have rules of their own. The pictures must be planned before this,
 * because an emitter's texture is looked up among them.
 */
#include "tools/bake/particles/Particles.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/bake/core/BlockFile.h"
#include "tools/bake/core/PropertyList.h"
#include "tools/bake/core/Strings.h"

namespace bake {
namespace {

/// Blend factors as OpenGL numbers them. Every emitter gives off light.
constexpr int kSourceAlpha = 0x302;
constexpr int kOne = 1;
// Written as the duration of an emitter whose block has no `lasts`.
constexpr double kForEver = -1;

/// A setting of two numbers, of which the second may be left out, and the keys that they go to.
struct Setting {
    const char* name;
    const char* firstKey;
    const char* secondKey;
};

// The second number is mostly the variance of the first. The exceptions are `area`, where both are
// variances, one for each axis, and `gravity`, where they are x and y.
constexpr Setting kSettings[] = {
    {"life", "particleLifespan", "particleLifespanVariance"},
    {"area", "sourcePositionVariancex", "sourcePositionVariancey"},
    {"direction", "angle", "angleVariance"},
    {"speed", "speed", "speedVariance"},
    {"gravity", "gravityx", "gravityy"},
    {"outward", "radialAcceleration", "radialAccelVariance"},
    {"swirl", "tangentialAcceleration", "tangentialAccelVariance"},
    {"size", "startParticleSize", "startParticleSizeVariance"},
    {"end-size", "finishParticleSize", "finishParticleSizeVariance"},
    {"spin", "rotationStart", "rotationStartVariance"},
    {"end-spin", "rotationEnd", "rotationEndVariance"},
};

// A missing entry counts as two zeros and a missing second number as one: "90" gives 90 and 0.
std::pair<double, double> pairOf(const Entry* entry) {
    if (!entry) {
        return {0, 0};
    }
    const std::vector<double> numbers = entry->numbers();
    if (numbers.empty() || numbers.size() > 2) {
        throw BakeError(entry->where, "expected one number or two");
    }
    return {numbers.front(), numbers.size() == 2 ? numbers.back() : 0};
}

double positive(const Entry& entry) {
    const double value = pairOf(&entry).first;
    if (value <= 0) {
        throw BakeError(entry.where, fmt::format("\"{}\" must be above 0", entry.key));
    }
    return value;
}

/// The block with every setting that it lacks taken from the one that it is `like`.
Block completed(Block block, const std::vector<Block>& earlier) {
    // `earlier` holds blocks that are already completed, so likeness carries on: if c is like b
    // and b is like a, c also gets what b took from a. As only blocks further up are found, there
    // can be no circle.
    const Entry* like = block.find("like");
    if (!like) {
        return block;
    }
    const auto model = std::ranges::find(earlier, like->value, &Block::name);
    if (model == earlier.end()) {
        throw BakeError(like->where, fmt::format("no \"{}\" above in this file", like->value));
    }
    // The block's own entries win. A copied entry keeps its `where`, so an error in it points to
    // the line in the model.
    for (const Entry& entry : model->entries) {
        if (!block.find(entry.key)) {
            block.entries.push_back(entry);
        }
    }
    return block;
}

void setColour(PropertyList& file, const std::string& key, const Entry& entry,
               const Palette& palette) {
    const std::vector<std::string> words = entry.words();
    if (words.empty() || words.size() > 2) {
        throw BakeError(entry.where, "expected a colour, and perhaps an opacity");
    }
    // Channels go from 0..255 to 0..1, so 51 becomes 0.2. Without a second word the colour is
    // opaque.
    const Pixel colour = palette.colour(words[0], entry.where);
    file.set(key + "Red", colour.r / 255.0)
        .set(key + "Green", colour.g / 255.0)
        .set(key + "Blue", colour.b / 255.0)
        .set(key + "Alpha", words.size() == 2 ? parseNumber(words[1], entry.where) : 1.0);
}

// The picture "spark" stands for "particle_spark.png". A misspelt name is thus caught while
// baking.
std::string textureOf(const Entry& picture, const Plan& plan) {
    std::string name = fmt::format("particle_{}.png", picture.value);
    if (std::ranges::find(plan.pictures(), name, &Picture::name) == plan.pictures().end()) {
        throw BakeError(picture.where, fmt::format("there is no picture \"{}\"", name));
    }
    return name;
}

PropertyList emitterOf(const Block& block, const Plan& plan) {
    block.allowOnly({"like", "picture", "count", "lasts", "life", "area", "direction", "speed",
                     "gravity", "outward", "swirl", "size", "end-size", "spin", "end-spin",
                     "colour", "end-colour"});
    const double count = positive(block.at("count"));
    const double life = positive(block.at("life"));
    const Entry* lasts = block.find("lasts");

    // Without `lasts`, particles are born as fast as they die: a count of 60 and a life of 2 give
    // 30 a second, which keeps about 60 alive. With `lasts` at 0.5 the same count is given off
    // within that time, at 120 a second.
    PropertyList file = PropertyList::dictionary();
    file.set("textureFileName", textureOf(block.at("picture"), plan))
        .set("emitterType", 0)
        .set("maxParticles", static_cast<int>(count))
        .set("duration", lasts ? positive(*lasts) : kForEver)
        .set("emissionRate", count / (lasts ? positive(*lasts) : life))
        .set("blendFuncSource", kSourceAlpha)
        .set("blendFuncDestination", kOne);
    // Every key of the table is written, as zero where the block has no such setting.
    for (const Setting& setting : kSettings) {
        const auto [first, second] = pairOf(block.find(setting.name));
        file.set(setting.firstKey, first).set(setting.secondKey, second);
    }
    setColour(file, "startColor", block.at("colour"), plan.palette());
    setColour(file, "finishColor", block.at("end-colour"), plan.palette());
    return file;
}

}  // namespace

void planParticles(Plan& plan) {
    plan.forEachSource("particles", ".txt", [&](const std::filesystem::path& path) {
        // Starts empty for each file, so `like` cannot reach into another one.
        std::vector<Block> emitters;
        for (const Block& block : readBlocks(path)) {
            plan.errors().attempt([&] {
                // Stored before it is translated, so a block that fails in `emitterOf` can still
                // serve as a model for later ones.
                emitters.push_back(completed(block, emitters));
                plan.addFile(block.name, emitterOf(emitters.back(), plan).toXml(), block.where);
            });
        }
    });
}

}  // namespace bake
