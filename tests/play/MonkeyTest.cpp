/*
 * Lets a random player loose on a game and judges the run by the layers it has seen. The part
 * number alone settles seed, save and language, so a failing part can be repeated. The last test
 * blocks a screen on purpose, to prove that a dead end is noticed.
 */
#include "tools/monkey/Monkey.h"

#include "Classes/comm/GameManager.h"
#include "tests/play/PlayTest.h"
#include "tools/monkey/PlainPlayer.h"

using namespace monkey;

namespace {

class Monkey : public PlayTestInParts {
protected:
    /// The part's number fixes the seed, the save and the language.
    Sights rampageFor(int events) {
        const auto part = static_cast<std::size_t>(GetParam());
        options.seed = 1000 * (part + 1);
        // With three saves and three languages, part 4 takes the second of each, and the parts 0,
        // 4 and 8 meet each save and each language once.
        options.language = kLanguages.at(part / kSaves.size() % kLanguages.size());
        Device device(options);
        prepare(device, kSaves.at(part % kSaves.size()));
        rampage(device, events);
        std::cout << device.sights.report();
        return device.sights;
    }
};

TEST_P(Monkey, BreaksNothing) {
    EXPECT_THAT(rampageFor(700).layers, testing::IsSupersetOf({"MainScene", "GameScene"}));
}

INSTANTIATE_TEST_SUITE_P(EachSave, Monkey, testing::Values(0, 4, 8));

constexpr int kEvents = 100'000;
constexpr int kParts = 25;

using TirelessMonkey = Monkey;

TEST_P(TirelessMonkey, GetsAroundAndBreaksNothing) {
    useLightContent();
    const std::set<std::string> layers = rampageFor(kEvents / kParts).layers;
    EXPECT_THAT(layers, testing::IsSupersetOf({"MapScence", "LevelScence", "PauseLayer"}));
    // Whether a fight is won depends on the seed, so either ending will do.
    EXPECT_THAT(layers, testing::Contains(testing::AnyOf("WinScene", "FailScene")));
}

INSTANTIATE_TEST_SUITE_P(LongSanitized, TirelessMonkey, testing::Range(0, kParts));

TEST_F(PlayTest, ThePlainPlayerNoticesADeadEnd) {
    Device device(options);
    prepare(device, Save::Late);
    device.command(fmt::format("scene {} 0 102 1 5 2", +SCENE_FAIL));
    device.waitWhileBusy();
    // This layer takes the touches ahead of the screen's own buttons, so no tap can lead on.
    device.scene().add(engine::make<engine::Layer>())->listenToTouches(-1000);
    EXPECT_THAT([&] { findWayOn(device); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("dead end")));
}

}  // namespace
