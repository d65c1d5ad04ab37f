/*
 * Masters interleaved stereo samples in place and encodes them as 16-bit WAV or as MP3. Sound is
 * first added frame by frame, then either folded into a loop or trimmed and faded, and finally
 * scaled to its loudness. Scaling belongs last, because folding sums samples and can raise the
 * peak that the scaling has limited. All steps count on an even number of samples with the left
 * one first.
 */
#include "tools/bake/sound/Recording.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

/// Encoding overshoots a little, so peaks keep this far from full scale.
constexpr float kHighestPeak = 0.8F;
/// The ear judges loudness over about this long.
constexpr double kMomentSeconds = 0.1;
/// 30 dB below the peak, a ringing end is lost under the music.
constexpr float kInaudibleShare = 0.03F;
/// The last eighth of a sound fades out.
constexpr std::size_t kFadeFraction = 8;
constexpr int kKilobitsPerSecond = 128;

float peakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// The root mean square of the loudest 0.1 s, which is 8820 samples. One pass suffices, because
// each sample's energy is added as it enters the window and subtracted as it leaves. A sound
// shorter than the window is still divided by the whole window and so counts as quieter.
double loudestMoment(const std::vector<float>& samples) {
    const std::size_t window = 2 * framesIn(kMomentSeconds);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += std::pow(samples[i], 2) - (i >= window ? std::pow(samples[i - window], 2) : 0);
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

// Lowest byte first: 44100 in four bytes is 44 AC 00 00. A negative sample wraps when it becomes
// unsigned, and its low two bytes are its two's complement, so -1 gives FF FF.
std::string littleEndian(std::uint32_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) {
        text += static_cast<char>(value >> (8 * i));
    }
    return text;
}

// The name must have four characters. RIFF pads bodies of odd length, but the bodies made here are
// even, so no padding is written.
std::string chunk(const char* name, const std::string& body) {
    return name + littleEndian(body.size(), 4) + body;
}

}  // namespace

void Recording::add(std::size_t frame, float value) {
    samples.resize(std::max(samples.size(), 2 * frame + 2));
    samples[2 * frame] += value;
    samples[2 * frame + 1] += value;
}

// Twice the length is even, so left stays left: with a length of 100, frame 130 is added to frame
// 30. A tail longer than the loop goes round more than once. A recording shorter than the length
// is filled up with silence. The length must not be 0 if there are samples to fold.
void Recording::wrapAround(std::size_t length) {
    for (std::size_t i = 2 * length; i < samples.size(); ++i) {
        samples[i % (2 * length)] += samples[i];
    }
    samples.resize(2 * length);
}

// With a peak of 0.5, frames are dropped from the end while their two channels together stay below
// 0.015. In a silent recording the threshold is 0 and nothing lies below it, so it keeps its
// length.
void Recording::trimTail() {
    const float threshold = peakOf(samples) * kInaudibleShare;
    std::size_t end = frames();
    while (end > 0 && std::abs(samples[2 * end - 2]) + std::abs(samples[2 * end - 1]) < threshold) {
        --end;
    }
    samples.resize(2 * end);
    const std::size_t fade = samples.size() / kFadeFraction;
    // Runs backward from the end: the last sample is multiplied by 0, and the factor climbs
    // towards 1 at the start of the fade.
    for (std::size_t i = 0; i < fade; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

void Recording::setLoudness(double decibels) {
    const float peak = peakOf(samples);
    // Silence would make both divisions below divide by zero.
    if (peak == 0) {
        throw std::runtime_error("the sound is silent");
    }
    // For -14 dB the target is about 0.2. With a loudest moment of 0.1 and a peak of 0.5, the
    // wanted gain is 2, but the peak allows 1.6, so 1.6 is used.
    const auto wanted = static_cast<float>(std::pow(10, decibels / 20) / loudestMoment(samples));
    const float gain = std::min(wanted, kHighestPeak / peak);
    for (float& sample : samples) {
        sample *= gain;
    }
}

std::string encodeWav(const Recording& recording) {
    constexpr int kUncompressed = 1;
    constexpr int kChannels = 2;
    constexpr int kBits = 16;
    constexpr int kFrameBytes = kChannels * kBits / 8;
    const std::string format = littleEndian(kUncompressed, 2) + littleEndian(kChannels, 2) +
                               littleEndian(kSampleRate, 4) +
                               littleEndian(kSampleRate * kFrameBytes, 4) +
                               littleEndian(kFrameBytes, 2) + littleEndian(kBits, 2);
    std::string data;
    for (const float sample : recording.samples) {
        // There is no clamping here; setLoudness keeps peaks at 0.8, which is 26214 and fits into
        // 16 bits.
        data += littleEndian(std::lround(sample * INT16_MAX), 2);
    }
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

std::string encodeMp3(const Recording& recording) {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_brate(lame.get(), kKilobitsPerSecond);
    // This fixes the settings made above, so it has to follow them and precede the encoding.
    if (lame_init_params(lame.get()) < 0) {
        throw std::runtime_error("the MP3 encoder does not start");
    }
    // The encoder's documented worst case, and room for its last frames.
    std::vector<unsigned char> file(recording.frames() * 5 / 4 + 2 * 7200);
    const auto room = static_cast<int>(file.size());
    const int body = lame_encode_buffer_interleaved_ieee_float(lame.get(), recording.samples.data(),
                                                               static_cast<int>(recording.frames()),
                                                               file.data(), room);
    // The flush writes behind what is already encoded. A negative body is an error code and is
    // passed on as it is, so that one check covers both calls.
    const int end = body < 0 ? body : lame_encode_flush(lame.get(), &file[body], room - body);
    if (end < 0) {
        throw std::runtime_error("the MP3 encoder failed");
    }
    // LAME keeps the first frame free for this header and can fill it in only after the flush,
    // when the totals are known.
    lame_get_lametag_frame(lame.get(), file.data(), file.size());
    return {file.begin(), file.begin() + body + end};
}

}  // namespace bake
