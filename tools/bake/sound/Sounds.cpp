/*
 * Plans one job for each block of the sound sources, whose name decides between WAV and MP3. The
 * block is read and checked while planning, whereas synthesis and encoding wait until the job's
 * function is called. That function performs the score, mixes the layers over it, shapes the end,
 * sets the loudness and encodes the result.
 */
#include "tools/bake/sound/Sounds.h"

#include <fmt/core.h>

#include <set>

#include "tools/bake/core/Strings.h"
#include "tools/bake/sound/Layer.h"
#include "tools/bake/sound/Orchestra.h"

namespace bake {
namespace {

constexpr double kUsualLoudness = -14;
constexpr double kUsualReverb = 0.3;

struct Sound {
    Score score;
    std::vector<Layer> layers;
    double reverb;
    double loudness;
    bool loops;
};

Sound readSound(const Block& block) {
    static const std::set<std::string> known = {"tempo", "beats", "chords", "phrase",  "voice",
                                                "layer", "loops", "reverb", "loudness"};
    Sound sound{readScore(block),
                {},
                block.number("reverb", kUsualReverb),
                block.number("loudness", kUsualLoudness),
                block.text("loops", "no") == "yes"};
    // The first word of a key is what counts, so \"voice horn 80 0\" passes as \"voice\".
    for (const Entry& entry : block.entries) {
        if (!known.contains(split(entry.key, ' ').front())) {
            throw BakeError(entry.where, fmt::format("unknown setting \"{}\"", entry.key));
        }
        if (entry.key == "layer") {
            sound.layers.push_back(Layer::read(entry));
        }
    }
    // A loop takes its length from the score, so it needs notes even if it has layers. A sound
    // that plays once may consist of layers alone.
    if (sound.score.seconds <= 0 && (sound.loops || sound.layers.empty())) {
        throw BakeError(block.where, "the sound has no notes");
    }
    return sound;
}

// Without voices the recording starts empty and the layers lengthen it. A loop is cut to the
// length of its score, and the ringing beyond it is folded onto the beginning. The loudness comes
// last because the steps before it change what is measured.
Recording record(const Sound& sound) {
    Recording recording = perform(sound.score, sound.reverb);
    for (const Layer& layer : sound.layers) {
        layer.mixInto(recording);
    }
    if (sound.loops) {
        recording.wrapAround(framesIn(sound.score.seconds));
    } else {
        recording.trimTail();
    }
    recording.setLoudness(sound.loudness);
    return recording;
}

Job jobOf(const Block& block) {
    const bool isWav = block.name.ends_with(".wav");
    if (!isWav && !block.name.ends_with(".mp3")) {
        throw BakeError(block.where, "a sound's name ends in .mp3 or .wav");
    }
    // Holds every key and value in order, so a change to any setting, or to their sequence,
    // changes it.
    std::string fingerprint;
    for (const Entry& entry : block.entries) {
        fingerprint += fmt::format("{}={}\n", entry.key, entry.value);
    }
    // The capture calls readSound at once, so a faulty block throws here and not when the job
    // runs. The job owns its Sound and does not refer to the block. It returns one file's contents
    // for the one name listed.
    return {{block.name}, block.where, fingerprint, [isWav, sound = readSound(block)] {
                return std::vector{(isWav ? encodeWav : encodeMp3)(record(sound))};
            }};
}

}  // namespace

void planSounds(Plan& plan) {
    plan.forEachSource("sound", ".txt", [&plan](const std::filesystem::path& file) {
        for (const Block& block : readBlocks(file)) {
            plan.errors().attempt([&] { plan.addJob(jobOf(block)); });
        }
    });
}

}  // namespace bake
