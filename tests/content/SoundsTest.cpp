/// The baked sounds, as the game's own mixer library decodes them.

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <span>

#include "Classes/comm/Sounds.h"

namespace {

constexpr int kSampleRate = 44100;

// Opens the mixer anew for each test and closes it afterwards. It asks for stereo floats, and
// decode relies on exactly that layout.
class BakedSounds : public testing::Test {
protected:
    void SetUp() override {
        // Must come before the mixer is opened, which picks the driver. With the dummy one, no
        // sound device is needed.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(Mix_OpenAudio(kSampleRate, AUDIO_F32SYS, 2, 1024), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    /// The left channel.
    static std::vector<float> decode(const std::string& file) {
        std::vector<float> left;
        // The mixer converts the file to the format it was opened with. A file that fails to load
        // leaves the result empty, and its length of 0 seconds then fails the length check.
        if (Mix_Chunk* chunk = Mix_LoadWAV(fmt::format("{}/{}", BAKED_CONTENT, file).c_str())) {
            const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
            // The length is in bytes and the channels alternate, so every second float is a left
            // one: 16 bytes hold four floats and give two samples.
            for (std::size_t i = 0; i < chunk->alen / sizeof(float); i += 2) {
                left.push_back(samples[i]);
            }
            Mix_FreeChunk(chunk);
        }
        return left;
    }
};

// Gives 0 for no samples.
float peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

TEST_F(BakedSounds, EachIsAudibleUnclippedAndOfAFittingLength) {
    const std::map<std::string, std::pair<double, double>> trackSeconds = {
        {sounds::kTitleMusic, {30, 120}},
        {sounds::kBattleMusic1, {30, 120}},
        {sounds::kBattleMusic2, {30, 120}},
        {sounds::kWinMusic, {5, 30}},
        {sounds::kFailMusic, {5, 30}}};
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(BAKED_CONTENT)) {
        const std::string file = entry.path().filename();
        if (!file.ends_with(".mp3") && !file.ends_with(".wav")) {
            continue;
        }
        ++count;
        const std::vector<float> samples = decode(file);
        const double seconds = static_cast<double>(samples.size()) / kSampleRate;
        // Music has its own limits by name; any other sound counts as an effect and may last from
        // 0.05 to 3 seconds.
        const auto [shortest, longest] =
            trackSeconds.contains(file) ? trackSeconds.at(file) : std::pair{0.05, 3.0};
        const float peak = peakOf(samples);
        // Full scale is 0 dB, so the limits below, 0.1 and 0.98, print as -20.0 and -0.2.
        fmt::print("{:32} {:6.2f} s, peak {:5.1f} dB\n", file, seconds, 20 * std::log10(peak));
        EXPECT_TRUE(seconds >= shortest && seconds <= longest) << file;
        EXPECT_TRUE(peak > 0.1 && peak < 0.98) << file;
    }
    // Beyond the five tracks there must be at least one effect, which also catches an empty
    // folder.
    EXPECT_GT(count, std::ssize(trackSeconds));
}

TEST_F(BakedSounds, LoopsJoinWithNeitherGapNorClick) {
    // A hundredth of a second, or 441 samples; a quarter of it is 110 samples, about 2.5
    // milliseconds.
    constexpr std::size_t kNear = kSampleRate / 100;
    for (const char* file : {sounds::kTitleMusic, sounds::kBattleMusic1, sounds::kBattleMusic2}) {
        const std::vector<float> samples = decode(file);
        // Keeps the stretches taken from both ends within the track and apart from each other.
        ASSERT_GT(samples.size(), 2 * kNear) << file;
        const std::span whole(samples);
        // Silence at either end would be heard as a gap each time the track starts over.
        EXPECT_GT(peakOf(whole.first(kNear / 4)), 0.005) << file;
        EXPECT_GT(peakOf(whole.last(kNear / 4)), 0.005) << file;

        // A click would be a step across the seam well beyond those of the music around it.
        float usualStep = 0;
        // The largest step between neighbouring samples on either side shows how fast the music
        // itself moves there.
        for (const std::span<const float> side : {whole.first(kNear), whole.last(kNear)}) {
            for (std::size_t i = 1; i < side.size(); ++i) {
                usualStep = std::max(usualStep, std::abs(side[i] - side[i - 1]));
            }
        }
        // When the track loops, the first sample follows the last, so this is the step at the
        // join.
        const float seamStep = std::abs(samples.front() - samples.back());
        fmt::print("{:32} seam {:.4f}, largest step near it {:.4f}\n", file, seamStep, usualStep);
        // With a largest usual step of 0.02, the join must stay below 0.03.
        EXPECT_LT(seamStep, 1.5 * usualStep) << file;
    }
}

}  // namespace
