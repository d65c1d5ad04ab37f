/*
 * Renders a score to stereo sound with FluidSynth. Each note is split into a strike and a release,
 * and the events of all voices are put into one order of time. The synthesizer then records up to
 * an event's frame before that event is applied, so a change is heard from exactly that frame on.
 * A voice plays on the channel of its own index, and the channels are seated before the first
 * event. A score without voices gives an empty recording and starts no synthesizer.
 */
#include "tools/bake/sound/Orchestra.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr int kDrumBank = 128;
constexpr int kOrchestralDrums = 48;
// Voices take channels by index, so this is also the largest number of voices; seat throws for one
// beyond it.
constexpr int kChannels = 32;
constexpr int kPanControl = 10;
constexpr int kPanCentre = 64;
constexpr int kReverbControl = 91;
constexpr int kLargestControl = 127;
constexpr double kRingSeconds = 4;
/// A note ends this early, so that the same key can be struck again.
constexpr double kBreathSeconds = 0.015;

/// A velocity of 0 ends the note.
struct Event {
    std::size_t frame;
    int channel;
    int key;
    int velocity;
};

// A note of 0.5 s starting at 1 s is struck at 1 s and released at 1.485 s. One shorter than the
// breath is released at its own start, never before it.
std::vector<Event> eventsOf(const Score& score) {
    std::vector<Event> events;
    for (int channel = 0; channel < std::ssize(score.voices); ++channel) {
        for (const Note& note : score.voices[channel].notes) {
            const double end = note.start + std::max(note.length - kBreathSeconds, 0.0);
            events.push_back({framesIn(note.start), channel, note.key, note.velocity});
            events.push_back({framesIn(end), channel, note.key, 0});
        }
    }
    // The sort must be stable: events on one frame keep the order in which they were pushed, so a
    // very short note is still struck before it is released.
    std::ranges::stable_sort(events, {}, &Event::frame);
    return events;
}

class Synthesizer {
public:
    Synthesizer() {
        // The settings are read when the synthesizer is created, so they are complete before that.
        // The rate has to be that of the recording, or pitch and tempo would shift.
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setnum(settings_.get(), "synth.gain", 1);
        fluid_settings_setint(settings_.get(), "synth.midi-channels", kChannels);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.7);
        fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
        // Unpacking every instrument would take longer than all the rest of the bake.
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        synth_.reset(new_fluid_synth(settings_.get()));
        font_ = fluid_synth_sfload(synth_.get(), kSoundFont, 0);
        if (font_ == FLUID_FAILED) {
            throw std::runtime_error(std::string("cannot load the instruments ") + kSoundFont);
        }
    }

    void seat(int channel, const Voice& voice, double reverb) {
        // kDrums is -1 and no real program, so it is swapped for a kit in the drum bank.
        const bool drums = voice.program == Voice::kDrums;
        if (fluid_synth_program_select(synth_.get(), channel, font_, drums ? kDrumBank : 0,
                                       drums ? kOrchestralDrums : voice.program) != FLUID_OK) {
            throw std::runtime_error("too many voices, or an instrument is missing");
        }
        // Pan runs from -64 to 63 and the control from 0 to 127, hence the shift by 64. A reverb
        // of 0.3 becomes 38.
        fluid_synth_cc(synth_.get(), channel, kPanControl, kPanCentre + voice.pan);
        fluid_synth_cc(synth_.get(), channel, kReverbControl,
                       static_cast<int>(reverb * kLargestControl));
    }

    void play(const Event& event) {
        fluid_synth_noteon(synth_.get(), event.channel, event.key, event.velocity);
    }

    // The frame must not lie before the end of the recording, which the sorted events ensure; for
    // events on the same frame nothing is added. The pointer is taken after the resize, which may
    // move the samples. Left and right are written to offsets 0 and 1 with a stride of 2, which
    // interleaves them.
    void recordUntil(std::size_t frame, Recording& recording) {
        const std::size_t start = recording.frames();
        recording.samples.resize(2 * frame);
        float* out = recording.samples.data() + 2 * start;
        fluid_synth_write_float(synth_.get(), static_cast<int>(frame - start), out, 0, 2, out, 1,
                                2);
    }

private:
    // Declared before the synthesizer so that it is destroyed after it, as the synthesizer uses
    // these settings while it lives.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{
        new_fluid_settings(), delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr,
                                                                         delete_fluid_synth};
    int font_ = 0;
};

}  // namespace

Recording perform(const Score& score, double reverb) {
    Recording recording;
    if (score.voices.empty()) {
        return recording;
    }
    Synthesizer synthesizer;
    for (int channel = 0; channel < std::ssize(score.voices); ++channel) {
        synthesizer.seat(channel, score.voices[channel], reverb);
    }
    for (const Event& event : eventsOf(score)) {
        synthesizer.recordUntil(event.frame, recording);
        synthesizer.play(event);
    }
    // Every release has been played by now, so this stretch holds the fading notes and the reverb.
    synthesizer.recordUntil(framesIn(score.seconds + kRingSeconds), recording);
    return recording;
}

}  // namespace bake
