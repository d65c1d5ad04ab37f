/// No label is clipped or off the screen, on any screen, dialog or guide, in any language.
#include "Classes/comm/CommFunc.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/Keys.h"
#include "engine/Assets.h"
#include "tests/play/PlayTest.h"
#include "tests/play/Visits.h"
#include "tools/monkey/PlainPlayer.h"
#include "tools/monkey/Targets.h"

using namespace monkey;
using testing::IsEmpty;

namespace {

class Labels : public PlayTest, public testing::WithParamInterface<const char*> {
protected:
    Labels() { options.language = GetParam(); }
};

TEST_P(Labels, FitOnEveryScreenAndDialog) {
    prepareSave(Save::Late);
    std::set<std::string> layers;
    for (const Screen& screen : everyScreen()) {
        for (const Visit& visit : screen.visits) {
            // A new copy and device for each visit, so a dialog left open or coins spent do not
            // carry over to the next one.
            const TemporaryFolder copy;
            Device device(onCopyOfSave(copy));
            visit(device);
            EXPECT_THAT(device.sights.misfits, IsEmpty()) << screen.layer;
            EXPECT_THAT(device.sights.layers, testing::Contains(screen.layer));
            // merge() moves the names out of the device's set, so it has to come after the check
            // for the screen's own layer.
            layers.merge(device.sights.layers);
        }
    }
    // Without this list, a dialog that no visit opens any more would pass, since nothing of it
    // could misfit.
    EXPECT_THAT(layers, testing::IsSupersetOf({"AboutLayer", "DifficultLayer", "EquipUpgradeLayer",
                                               "EverydayPrize", "JiNengUpLayer", "LodingLayer",
                                               "NoMoneyLayer", "PauseLayer", "RecoveryDialog",
                                               "ShopDaojuLayer", "ShopJinbiLayer", "SucItem"}));
}

std::set<std::string> everyGuideStep() {
    // The whole key must match and end in a single digit: "first_0" and "map_help_2" are steps,
    // "first_10" is not.
    const auto isGuideText = testing::Matches(
        testing::MatchesRegex("(first|second|third|[a-z]+_help|help[a-z]+(_game|_hero)?)_[0-9]"));
    // Read from the running game's assets for its language, so a device must exist before this is
    // called.
    const auto& keys =
        engine::assets().propertyList(CommFunc::getLocalDictionary("Language/language")).keys();
    std::set<std::string> steps;
    std::ranges::copy_if(keys, std::inserter(steps, steps.end()), isGuideText);
    return steps;
}

/// No new game meets these two guides, but a save may hold them.
void showStoredGuides(Device& device) {
    constexpr int kFirstChest = 4;
    const auto open = [&](SCENE_ID scene, int argument) {
        // The plus turns the enum into a number for the formatted command.
        device.command(fmt::format("scene {} {}", +scene, argument));
        device.waitWhileBusy();
    };
    device.store().setBool(keys::kIsSecond, true);
    open(SCENE_LEVEL, 101);
    open(SCENE_MAP, kFirstArea);
    device.store().setBool(keys::kIsSecond, false);
    device.store().setBool(keys::kIsThird, true);
    for (const int step : {0, 1}) {
        // The step is stored before the hero's screen is opened anew, so that each opening meets
        // the guide at that step.
        device.store().setInt(keys::kIsThirdStep, step);
        open(SCENE_HERO, 0);
    }
    // The third guide's flag is still set here, so the chest is opened under that guide.
    device.store().setInt(keys::entryState(kFirstArea, kFirstChest), LEVEL_STATE_OPEN);
    open(SCENE_LEVEL, kFirstArea);
    device.tap(litPlaces(device.scene()).at(0));
    device.wait(60);
}

TEST_P(Labels, FitAtEveryStepOfEveryGuide) {
    constexpr int kMostMoves = 20'000;
    Device device(options);
    ASSERT_TRUE(playUntil(device, Goal::Onward, kMostMoves, [&] {
        // The guides count as finished only when the key is stored as false. A missing key does
        // not end the play, and running out of moves ends the test.
        return device.game().sceneId() == SCENE_LEVEL &&
               device.store().getBool(keys::kTeaching) == false;
    }));
    showStoredGuides(device);
    // Nothing empties the misfits on the way, so this covers the played guides and the stored ones
    // alike.
    EXPECT_THAT(device.sights.misfits, IsEmpty());
    std::set<std::string> unseen = everyGuideStep();
    std::erase_if(unseen,
                  [&](const auto& step) { return device.sights.guideSteps.contains(step); });
    EXPECT_THAT(unseen, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Short, Labels, testing::Values("en"));
INSTANTIATE_TEST_SUITE_P(Long, Labels, testing::Values("zh", "ja"));

}  // namespace
