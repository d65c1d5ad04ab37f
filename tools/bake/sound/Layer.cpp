/*
 * Reads one layer of a sound from its line of settings and synthesises it into a recording. For
 * each strike, `mixInto` moves the pitch along frame by frame and turns it into a sample, either
 * through `pitched` or, for noise, by sending random values through a `BandFilter`. The envelope
 * and the gain then shape that sample before it is added to the recording. `read` refuses values
 * that the arithmetic could not divide by.
 */
#include "tools/bake/sound/Layer.h"

#include <fmt/core.h>

#include <cmath>
#include <map>
#include <numbers>
#include <random>

#include "tools/bake/core/Strings.h"

namespace bake {
namespace {

using std::numbers::pi;

/// The overtones of a struck bar, as multiples of its pitch.
constexpr double kMetalOvertones[] = {1, 2.76, 5.4, 8.93};
constexpr int kGrowlHarmonics = 12;
constexpr double kHighestAudible = 16000;
// By the end of a layer this alone brings the level down to e^-4, about 0.018.
constexpr double kDecayRate = 4;

/// Lets a band around a moving pitch through.
class BandFilter {
public:
    // `hertz` and `focus` must be above 0. A higher `focus` gives a narrower band with a higher
    // peak: four times the focus would double the loudness of filtered noise, which the root in
    // the result evens out.
    double pass(double input, double hertz, double focus) {
        const double tuning = std::tan(pi * std::min(hertz, kHighestAudible) / kSampleRate);
        const double band = (tuning * (input - low_) + band_) / (1 + tuning * (tuning + 1 / focus));
        low_ += 2 * tuning * band;
        band_ = 2 * band - band_;
        // As loud as a tone, wherever the band lies and however narrow it is.
        return band / std::sqrt(tuning * focus);
    }

private:
    // Both carry over from frame to frame, so frames must be passed in order and each strike needs
    // a filter of its own.
    double band_ = 0;
    double low_ = 0;
};

// Climbs evenly to 1, then decays. The squared term brings the end to exactly 0, so that the layer
// does not stop with a click. With an attack of 0.1 and a length of 1.1, time 0.6 is half decayed:
// e^-2 * 0.75, about 0.1.
double envelope(const Layer& layer, double time) {
    if (time < layer.attack) {
        return time / layer.attack;
    }
    const double decayed = (time - layer.attack) / (layer.lasts - layer.attack);
    return std::exp(-kDecayRate * decayed) * (1 - decayed * decayed);
}

/// `age` goes from 0 to 1.
double pitched(Layer::Wave wave, double phase, double hertz, double age) {
    // Overtones too high to hear are dropped, as they could fold back as false lower tones. At
    // 2000 Hz a growl keeps seven harmonics, since the eighth lies at 16000.
    const auto overtone = [&](double multiple) {
        return hertz * multiple < kHighestAudible ? std::sin(phase * multiple) / multiple : 0;
    };
    double value = 0;
    if (wave == Layer::Wave::Metal) {
        // Higher overtones die away sooner, while the lowest is left to the envelope alone.
        for (const double multiple : kMetalOvertones) {
            value += overtone(multiple) * std::sqrt(multiple) * std::exp(-age * (multiple - 1));
        }
        return value;
    }
    for (int harmonic = wave == Layer::Wave::Growl ? kGrowlHarmonics : 1; harmonic > 0;
         --harmonic) {
        value += overtone(harmonic);
    }
    return value;
}

}  // namespace

Layer Layer::read(const Entry& entry) {
    static const std::map<std::string, Wave> waves = {{"tone", Wave::Tone},
                                                      {"growl", Wave::Growl},
                                                      {"metal", Wave::Metal},
                                                      {"noise", Wave::Noise}};
    static const std::map<std::string, double Layer::*> fields = {
        {"at", &Layer::at},       {"lasts", &Layer::lasts}, {"attack", &Layer::attack},
        {"gain", &Layer::gain},   {"from", &Layer::from},   {"to", &Layer::to},
        {"focus", &Layer::focus}, {"times", &Layer::times}, {"every", &Layer::every},
        {"rise", &Layer::rise}};

    const std::vector<std::string> words = entry.words();
    if (words.empty() || !waves.contains(words[0])) {
        throw BakeError(entry.where, "a layer begins with tone, growl, metal or noise");
    }
    Layer layer;
    layer.wave = waves.at(words[0]);
    for (auto word = words.begin() + 1; word != words.end(); ++word) {
        const std::vector<std::string> parts = split(*word, '=');
        // A word that is not of the form name=value gets 0 and so fails the same check as a value
        // that is not above 0.
        const double value = parts.size() == 2 ? parseNumber(parts[1], entry.where) : 0;
        if (!fields.contains(parts[0]) || value <= 0) {
            throw BakeError(entry.where, fmt::format("\"{}\" is no setting above 0", *word));
        }
        layer.*fields.at(parts[0]) = value;
    }
    // Checked after the loop because settings come in any order. `envelope` divides by the
    // difference.
    if (layer.attack >= layer.lasts) {
        throw BakeError(entry.where, "the attack must be shorter than the layer");
    }
    return layer;
}

void Layer::mixInto(Recording& recording) const {
    // The seed comes from the layer, so each bake gives the same noise. The strikes share the
    // generator, so they do not repeat one another's hiss.
    std::minstd_rand hiss(static_cast<unsigned>(from));
    const double glide = to > 0 ? to / from : 1;
    for (int strike = 0; strike < times; ++strike) {
        const std::size_t start = framesIn(at + every * strike);
        BandFilter filter;
        double phase = 0;
        for (std::size_t frame = 0; frame < framesIn(lasts); ++frame) {
            const double time = static_cast<double>(frame) / kSampleRate;
            // Pitch glides by equal ratios: from 200 to 800 it passes 400 halfway. With a `rise`
            // of 1.5 the third strike starts at 2.25 times `from`.
            const double hertz = from * std::pow(rise, strike) * std::pow(glide, time / lasts);
            // Summed up frame by frame, so that a gliding pitch leaves no jumps in the wave. It
            // must not be wrapped at 2 pi, because metal's overtones are not whole multiples.
            phase += 2 * pi * hertz / kSampleRate;
            const double white = 2.0 * static_cast<double>(hiss()) / std::minstd_rand::max() - 1;
            const double value = wave == Wave::Noise ? filter.pass(white, hertz, focus)
                                                     : pitched(wave, phase, hertz, time / lasts);
            recording.add(start + frame, static_cast<float>(value * gain * envelope(*this, time)));
        }
    }
}

}  // namespace bake
