/// Stereo sound in memory, its mastering, and the two file formats that it is baked into.
#pragma once

#include <string>
#include <vector>

namespace bake {

inline constexpr int kSampleRate = 44100;

inline std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate);
}

struct Recording {
    /// Left and right in turn; full scale is 1.
    std::vector<float> samples;

    std::size_t frames() const { return samples.size() / 2; }
    /// Adds to both channels of a frame, lengthening the recording if need be.
    void add(std::size_t frame, float value);

    /// Cuts it to `length` frames and lets what rang on beyond them sound at the start.
    void wrapAround(std::size_t length);
    /// Drops the end that can no longer be heard, and fades out what is left.
    void trimTail();
    /// Scales it so that its loudest moment has this level, as far as its peak allows.
    void setLoudness(double decibels);
};

std::string encodeWav(const Recording& recording);
/// With the header that lets a decoder drop the encoder's padding, so that a loop has no gap.
std::string encodeMp3(const Recording& recording);

}  // namespace bake
