/*
 * Plays generated sound files through the real mixer into a file in place of a loudspeaker, then
 * searches that file for the test tone. The fixture picks the output driver through environment
 * variables and writes the sounds, so each test creates its MixerOutput afterwards. Faults are
 * collected in the log, and a test that provokes some must take them before it ends.
 */
#include "engine/platform/MixerOutput.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <cstdlib>
#include <thread>

#include "engine/core/Log.h"
#include "hosts/headless/TemporaryFolder.h"
#include "tests/support/Files.h"

namespace engine {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// Both bytes of every sample of the test sound, which makes it easy to find in the output.
constexpr char kLevel = '\x21';

// Puts the lowest byte first and drops what does not fit: 44100, or 0xAC44, becomes 44 AC 00 00 in
// four bytes.
std::string littleEndian(std::uint32_t value, int bytes) {
    std::string result;
    for (int byte = 0; byte < bytes; ++byte) {
        result += static_cast<char>(value >> (8 * byte));
    }
    return result;
}

/// A tenth of a second of 16-bit stereo at 44.1 kHz.
std::string wav() {
    // 4410 sample frames of two channels with two bytes each, 17640 bytes in all.
    const std::string samples(4410 * 4, kLevel);
    // The first size counts everything after itself: 4 bytes for WAVE, 24 for the format chunk, 8
    // for the head of the data chunk, which makes 36, and the samples.
    return "RIFF" + littleEndian(36 + samples.size(), 4) + "WAVEfmt " + littleEndian(16, 4) +
           littleEndian(1, 2) + littleEndian(2, 2) + littleEndian(44100, 4) +
           littleEndian(44100 * 4, 4) + littleEndian(4, 2) + littleEndian(16, 2) + "data" +
           littleEndian(samples.size(), 4) + samples;
}

/// Twenty silent frames at 128 kbit/s and 44.1 kHz.
std::string mp3() {
    std::string frames;
    for (int frame = 0; frame < 20; ++frame) {
        // A frame at this rate has 144 * 128000 / 44100 bytes, 417 when rounded down: the 3 given
        // here and 414 zeros.
        frames += "\xff\xfb\x90" + std::string(414, '\0');
    }
    return frames;
}

/// The device is SDL's "disk" driver, which writes what would be heard into a file.
class MixerOutputTest : public testing::Test {
protected:
    MixerOutputTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
        writeFile(folder.path() / "tone.wav", wav());
        writeFile(folder.path() / "quiet.mp3", mp3());
    }
    void TearDown() override { EXPECT_THAT(takeFaults(), IsEmpty()); }

    // The device writes on its own time, so this looks again every 10 ms and gives up after some
    // 30 s. A run of 1000 equal bytes is far shorter than the tone.
    bool toneIsHeard() const {
        for (int attempt = 0; attempt < 3000; ++attempt) {
            if (readFile(heard).find(std::string(1000, kLevel)) != std::string::npos) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    TemporaryFolder folder;
    // Built from the folder, so it must be declared after it.
    const std::filesystem::path heard = folder.path() / "heard.raw";
};

TEST_F(MixerOutputTest, AnEffectReachesTheDeviceOverATrack) {
    MixerOutput output(folder.path());
    // Both other sounds are silent, so mixing them in leaves the bytes of the tone unchanged.
    output.playMusic("quiet.mp3", true);
    output.playEffect("quiet.mp3", false);
    output.playEffect("tone.wav", false);
    EXPECT_TRUE(toneIsHeard());
}

TEST_F(MixerOutputTest, ResumesAPausedTrackButNotAStoppedOne) {
    MixerOutput output(folder.path());
    output.playMusic("tone.wav", true);
    EXPECT_TRUE(toneIsHeard());
    output.pauseMusic();
    EXPECT_FALSE(output.isMusicPlaying());
    output.resumeMusic();
    EXPECT_TRUE(output.isMusicPlaying());

    output.stopMusic();
    output.pauseMusic();
    output.resumeMusic();
    EXPECT_FALSE(output.isMusicPlaying());

    // A pause with no track playing must not hold back the next track.
    output.pauseMusic();
    output.playMusic("quiet.mp3", true);
    EXPECT_TRUE(output.isMusicPlaying());
}

TEST_F(MixerOutputTest, AMissingOrGarbledFileGivesAFaultByName) {
    writeFile(folder.path() / "empty.mp3", "");
    writeFile(folder.path() / "noise.mp3", std::string(3000, 'x'));
    writeFile(folder.path() / "cut.mp3", mp3().substr(0, 30));
    writeFile(folder.path() / "cut.wav", wav().substr(0, 30));
    writeFile(folder.path() / "noise.wav", std::string(3000, 'x'));
    for (const char* file :
         {"absent.mp3", "empty.mp3", "noise.mp3", "cut.mp3", "cut.wav", "noise.wav"}) {
        MixerOutput output(folder.path());
        output.playEffect(file, true);
        output.playMusic(file, true);
        EXPECT_FALSE(output.isMusicPlaying()) << file;
        EXPECT_THAT(takeFaults(), Contains(HasSubstr(file)));
    }
}

TEST_F(MixerOutputTest, RunsSilentlyWithNoDevice) {
    // Replaces the driver chosen by the fixture, whose constructor sets it again for the next
    // test. Every call below must do nothing and report no fault.
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    MixerOutput output(folder.path());
    EXPECT_FALSE(output.hasDevice());
    output.preloadMusic("quiet.mp3");
    output.preloadEffect("tone.wav");
    output.playMusic("quiet.mp3", true);
    output.setMusicVolume(0.5F);
    output.playEffect("tone.wav", false);
    output.pauseMusic();
    output.pauseEffects();
    output.resumeMusic();
    output.resumeEffects();
    EXPECT_FALSE(output.isMusicPlaying());
    output.stopAll();
}

}  // namespace
}  // namespace engine
